// "undo": each command line taken back exactly, as far as the history
// reaches, and the history gone after a restore, a restart or a death.
#include "lifecycle/undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save_file.h"
#include "describe/room.h"
#include "lifecycle_fixture.h"
#include "state/catalogue.h"
#include "turn/turn_pass.h"

namespace qv {
namespace {

using lifecycle_test::LifecycleGame;
using lifecycle_test::saved_text;

constexpr const char* none_left = "You can't undo any further.";

class UndoTest : public testing::Test {
 protected:
  UndoTest() {
    describe_room(t.g);
    t.output();
  }

  // One pass of the turn loop on one typed line, with the keys its
  // questions read after it; its output.
  std::vector<std::string> pass(const std::string& line, const std::string& answers = "") {
    t.type(line + "\n" + answers);
    run_pass(t.g);
    return t.output();
  }

  bool says(const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& line : lines) {
      if (line.find(what) != std::string::npos) return true;
    }
    return false;
  }

  LifecycleGame t;
};

// After each undo the saved part of the state is what it was before the
// line taken back, so the next prompt shows the same moves and score.
TEST_F(UndoTest, TakesBackLineAfterLineExactly) {
  const std::vector<std::string> lines = {"take lamp", "take crown", "e", "w", "drop crown", "s"};
  std::vector<std::string> before;
  for (const std::string& line : lines) {
    before.push_back(saved_text(t.g.s));
    pass(line);
  }
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    const std::vector<std::string> shown = pass("undo");
    EXPECT_TRUE(saved_text(t.g.s) == *it) << "not the state before the line";
    // The cellar is dark: it is described as dark, unnamed.
    EXPECT_TRUE(says(shown, std::string(t.g.s.vocab.room_name[t.g.s.current_room])) ||
                says(shown, "dark"))
        << "the room is not described afresh";
  }
  EXPECT_TRUE(says(pass("undo"), none_left));
}

// Every kind of command line, each taken back at once and then played
// again for the next: moving (into the dark too), taking and dropping one,
// several, all and all but one, lighting, a verb the world lacks, a noun
// missing or unknown, "again" and the meta commands.
TEST_F(UndoTest, TakesBackEveryKindOfCommand) {
  const std::vector<std::string> lines = {"take lamp",
                                          "light lamp",
                                          "e",
                                          "w",
                                          "take crown",
                                          "drop lamp",
                                          "take all",
                                          "drop all but crown",
                                          "take lamp crown",
                                          "drop lamp",
                                          "examine rug",
                                          "dance",
                                          "take",
                                          "take zebra",
                                          "z",
                                          "again",
                                          "score",
                                          "inventory",
                                          "look",
                                          "n",
                                          "s"};
  for (const std::string& line : lines) {
    const std::string before = saved_text(t.g.s);
    pass(line);
    pass("undo");
    EXPECT_TRUE(saved_text(t.g.s) == before) << "after \"" << line << "\" and undo";
    pass(line);
  }
}

// The status line at the prompt of each line: the moves counted, the
// score paid for a treasure and lost with it, and both put back by a
// restore and by an undo (which returns to the prompt of the line taken
// back).
TEST_F(UndoTest, TheStatusLineFollowsScoreMovesRestoresAndUndo) {
  struct Step {
    const char* line;
    const char* answers;
    const char* status;  // row 1 from column 50, drawn before the line
  };
  const Step steps[] = {
      {"z", "", "Score: 0  Moves: 0"},
      {"take crown", "", "Score: 0  Moves: 1"},
      {"save", "lobby\n", "Score: 50  Moves: 2"},
      {"drop crown", "", "Score: 50  Moves: 3"},
      {"z", "", "Score: 0  Moves: 4"},
      {"restore", "lobby\n", "Score: 0  Moves: 5"},
      {"z", "", "Score: 50  Moves: 3"},
      {"undo", "", "Score: 50  Moves: 4"},
      {"z", "", "Score: 50  Moves: 3"},
  };
  for (const Step& step : steps) {
    t.type(std::string(step.line) + "\n" + step.answers);
    run_pass(t.g);
    const std::string row = t.screen.text_of_row(1);
    EXPECT_EQ(row.substr(49), step.status) << step.line;
    EXPECT_EQ(row.substr(0, 28), " The Lobby of Second Chances") << step.line;
    t.output();
  }
}

TEST_F(UndoTest, ReachesTwentyLinesBack) {
  const std::string first = saved_text(t.g.s);
  for (int i = 0; i < 21; ++i) pass("z");
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(says(pass("undo"), none_left)) << i;
  // Twenty back from 21 waits is one wait after the start.
  GameState s = t.g.s;
  --s.moves;
  EXPECT_TRUE(saved_text(s) == first);
  EXPECT_TRUE(says(pass("undo"), none_left));
}

TEST_F(UndoTest, RestoreRestartAndDeathClearTheHistory) {
  pass("take lamp");
  pass("save", "lobby\n");
  pass("drop lamp");
  pass("restore", "lobby\n");
  EXPECT_EQ(t.g.s.location(objects::lamp), loc::carried) << "the restore did not happen";
  EXPECT_TRUE(says(pass("undo"), none_left)) << "after a restore";

  pass("take crown");
  pass("restart", "yes\n");
  EXPECT_TRUE(says(pass("undo"), none_left)) << "after a restart";

  pass("n");
  pass("jump", "b");
  EXPECT_TRUE(says(pass("undo"), none_left)) << "after a death";
}

// While the Number Imp waits for a number, "undo" is his to hear: his
// prompt lets none of its letters through, and the line is not taken as
// one even when it does say "undo".
TEST_F(UndoTest, NotOfferedWhileTheImpWaits) {
  pass("take lamp");
  t.g.s.imp_active = true;
  EXPECT_FALSE(says(pass("undo 5"), none_left));  // the Imp hears "5"
  EXPECT_EQ(t.g.s.current_line, "5");
  EXPECT_EQ(t.g.s.location(objects::lamp), loc::carried);
  t.g.s.command_text = "undo";
  EXPECT_FALSE(asks_for_undo(t.g.s));
}

// The saved part alone, taken and put back: a state of its own world is
// reproduced value for value, and what a save does not hold is left alone.
TEST_F(UndoTest, KeepsOnlyWhatASaveHolds) {
  const SavedPart part = copy_saved_part(t.g.s);
  const std::string text = saved_text(t.g.s);
  pass("take lamp");
  pass("light lamp");  // the lamp's saved name follows its flag back
  ASSERT_TRUE(t.g.s.lamp_lit);
  const std::string line = t.g.s.current_line;
  const num max_score = t.g.s.max_score;
  put_back_saved_part(part, t.g.s);
  EXPECT_TRUE(saved_text(t.g.s) == text);
  EXPECT_EQ(t.g.s.current_line, line);
  EXPECT_EQ(t.g.s.max_score, max_score);
}

}  // namespace
}  // namespace qv
