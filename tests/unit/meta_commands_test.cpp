// The meta commands by number: their replies and what they change.
#include "lifecycle/meta_commands.h"

#include <gtest/gtest.h>

#include <set>

#include "core/credits.h"
#include "describe/room.h"
#include "lifecycle_fixture.h"
#include "state/catalogue.h"
#include "turn/turn_pass.h"

namespace qv {
namespace {

using lifecycle_test::LifecycleGame;

// Every test starts from a fresh LifecycleGame, sets the few state fields it needs, and in most
// cases calls run_meta_command directly with a number. It then compares the text printed, the Next
// value returned or the fields changed. Commands with one fixed reply share the ReplyCase table,
// and those that depend on state have tests of their own. Reading the output also empties it, so
// tests whose setup prints something read it once before the command runs.
struct ReplyCase {
  int command;
  const char* reply;  // every line, each ended by "\n"
};

// Names the case by the command's number.
void PrintTo(const ReplyCase& c, std::ostream* os) {
  *os << "meta command " << c.command;
}

class MetaReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(MetaReplyTest, PrintsItsFixedReply) {
  // The room matters to command 12: in the start room the jump is harmless, while from room 3 the
  // same number returns Next::death.
  LifecycleGame t;
  t.g.s.current_room = rooms::start;
  describe_room(t.g);
  t.output();
  EXPECT_EQ(run_meta_command(t.g, GetParam().command), Next::top);
  EXPECT_EQ(t.text(), GetParam().reply);
}

// The empty replies for 0, 22 and -3 show that a number with no reply of its own is accepted
// quietly and still returns Next::top.
INSTANTIATE_TEST_SUITE_P(
    Replies, MetaReplyTest,
    ::testing::Values(
        ReplyCase{4, "Time passes ...\n"},
        ReplyCase{9, "If you're REALLY stuck, you can type in `AUTHOR' and drop me a line.\n"},
        ReplyCase{10, "You lie down, sleep for a while, and awaken refreshed.\n"},
        ReplyCase{11, "Tut, tut, such language!\n"},
        ReplyCase{12, "Wheeeeee - that was fun. Let's do it again!\n"}, ReplyCase{14, ""},
        ReplyCase{21, "Not implemented in the PC version.\n"},  // then a blank line
        ReplyCase{0, ""}, ReplyCase{22, ""}, ReplyCase{-3, ""}));

TEST(MetaCommandTest, DeleteEndsWithABlankLine) {
  LifecycleGame t;
  run_meta_command(t.g, 21);
  // The compared text does not show the closing blank line, so the cursor's row is checked
  // instead.
  EXPECT_EQ(t.screen.row(), 3);
}

TEST(MetaCommandTest, DescriptionModesChangeTheModeOnly) {
  struct Mode {
    int command;
    int mode;
    const char* reply;
  };
  for (const Mode m :
       {Mode{15, 0, "[Verbose descriptions]\n"}, Mode{16, 1, "[Brief descriptions]\n"},
        Mode{17, 2, "[Superbrief descriptions]\n"}}) {
    LifecycleGame t;
    // The starting mode differs from the expected one, 0 before mode 1 and 1 before the others, so
    // a command that did nothing would fail.
    t.g.s.description_mode = static_cast<num>(m.mode == 1 ? 0 : 1);
    run_meta_command(t.g, m.command);
    EXPECT_EQ(t.g.s.description_mode, m.mode);
    EXPECT_EQ(t.text(), m.reply);
  }
}

TEST(MetaCommandTest, ScoreCountsTheMoveBeingMade) {
  LifecycleGame t;
  t.g.s.score = 5;
  t.g.s.moves = 12;
  run_meta_command(t.g, 5);
  EXPECT_EQ(t.text(), "You have scored 5 out of 500 in 13 moves.\n");
  // A negative score has its minus sign where a positive one has a space, hence "scored-10".
  t.g.s.score = -10;
  t.g.s.moves = 0;
  run_meta_command(t.g, 5);
  EXPECT_EQ(t.text(), "You have scored-10 out of 500 in 1 moves.\n");
}

TEST(MetaCommandTest, TheMoveCountStopsAtItsLargestValue) {
  LifecycleGame t;
  // The first pass goes from 32766 to 32767 and the next two stay there. The score reply, which
  // otherwise adds one for the current move, must stop at 32767 too.
  t.g.s.moves = 32766;
  for (int pass = 0; pass < 3; ++pass) {
    t.type("score\n");
    begin_pass(t.g);
    EXPECT_EQ(t.g.s.moves, 32767);
    EXPECT_NE(t.g.screen.text_of_row(1).find("Moves: 32767"), std::string::npos)
        << t.g.screen.text_of_row(1);
  }
  t.output();
  run_meta_command(t.g, 5);
  EXPECT_EQ(t.text(), "You have scored 0 out of 500 in 32767 moves.\n");
}

TEST(MetaCommandTest, JumpingFromAHighPlaceIsDeath) {
  LifecycleGame t;
  t.g.s.current_room = 3;
  describe_room(t.g);
  t.output();
  EXPECT_EQ(run_meta_command(t.g, 12), Next::death);
  EXPECT_EQ(t.text(), "A novel method of suicide - you've just broken your neck!\n");
}

TEST(MetaCommandTest, AgainReplaysThePreviousLineOnce) {
  LifecycleGame t;
  t.g.s.previous_line = "take lamp then n";
  t.g.s.current_line = "again";
  t.g.s.command_text = "again";
  // Next::parse hands the restored line back for parsing, so both copies must hold all of it,
  // including the part after "then".
  EXPECT_EQ(run_meta_command(t.g, 1), Next::parse);
  EXPECT_EQ(t.g.s.command_text, "take lamp then n");
  EXPECT_EQ(t.g.s.current_line, "take lamp then n");
  EXPECT_EQ(t.text(), "");
}

TEST(MetaCommandTest, LookShowsTheWholeRoomAgain) {
  LifecycleGame t;
  t.g.s.current_room = rooms::start;
  describe_room(t.g);
  t.output();
  run_meta_command(t.g, 3);
  const std::string text = t.text();
  // Searching backwards from position 0 can only match at the very start, so the title must come
  // first.
  EXPECT_EQ(text.rfind("The Lobby of Second Chances\nA draughty lobby", 0), 0u) << text;
  EXPECT_NE(text.find("Beside you there lies a lamp and a jewelled crown."), std::string::npos)
      << text;
}

TEST(MetaCommandTest, InventoryListsWhatIsCarried) {
  LifecycleGame t;
  run_meta_command(t.g, 2);
  EXPECT_EQ(t.text(), "You're carrying nothing.\n");
}

TEST(MetaCommandTest, AuthorAndVersionUseTheCredits) {
  LifecycleGame t;
  run_meta_command(t.g, 18);
  std::string expected;
  for (std::string_view line : author_lines) expected += std::string(line) + "\n";
  EXPECT_EQ(t.text(), expected);
  run_meta_command(t.g, 19);
  EXPECT_EQ(t.text(), "Release no. " + std::string(release_stamp) + "\n");
}

}  // namespace
}  // namespace qv
