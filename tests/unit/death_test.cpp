// Death and its three answers, restarting, quitting and the winning pages.
#include "lifecycle/death.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/save_file.h"
#include "describe/room.h"
#include "lifecycle_fixture.h"
#include "rules/imp.h"
#include "state/catalogue.h"

namespace qv {
namespace {

using lifecycle_test::expect_program_end;
using lifecycle_test::LifecycleGame;

constexpr int crown = 81;
constexpr const char* death_question = "Do you wish to Begin again Restore or Quit? [B/R/Q]";

// The state the restart file holds.
GameState restart_state(LifecycleGame& t) {
  // The copy of the running game gives read_state a complete state to read into, and leaves the
  // game under test untouched.
  GameState s = t.g.s;
  std::istringstream in(lifecycle_test::file_text(t.dir() / "story.beg"));
  std::string error;
  EXPECT_TRUE(read_state(in, s, error)) << error;
  return s;
}

// A game some way along: the crown taken, points scored, moves made.
void play_a_while(LifecycleGame& t) {
  GameState& s = t.g.s;
  s.current_room = 3;
  describe_room(t.g);
  s.location(crown) = loc::carried;
  s.score = 50;
  s.moves = 12;
  // A mark that beginning again must wipe out: expect_begun_again looks for 0 here.
  s.room_visited[52] = 1;
  // Taking the output empties it, so the checks that follow see only the lines printed after this
  // point.
  t.output();
}

long count_of(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

// Begin again happened: the restart file's game, the move count one short
// (the next pass counts it), the screen cleared and the room on row 2.
void expect_begun_again(LifecycleGame& t, const GameState& restart) {
  const GameState& s = t.g.s;
  EXPECT_EQ(s.moves, restart.moves - 1);
  EXPECT_EQ(s.score, restart.score);
  EXPECT_EQ(s.current_room, restart.current_room);
  EXPECT_EQ(s.location(crown), restart.location(crown));
  EXPECT_EQ(s.room_visited[52], 0);
  EXPECT_EQ(s.room_visited[s.current_room], 1);
  EXPECT_EQ(t.screen.text_of_row(1), "");
  EXPECT_EQ(t.screen.text_of_row(2), "The Lobby of Second Chances");
}

TEST(DeathTest, ReportsTheScoreThenBeginsAgainOnB) {
  LifecycleGame t;
  const GameState restart = restart_state(t);
  play_a_while(t);
  t.g.s.player_dead = 1;
  t.type("b");
  EXPECT_EQ(death(t.g), Next::top);
  EXPECT_EQ(t.g.s.player_dead, 0);
  expect_begun_again(t, restart);
  const auto lines = t.output();
  // An ASSERT, because the indexing below would run past the end of a shorter list.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Unfortunately you seem to have had a sudden attack of death!");
  // play_a_while left the move count at 12, so the report counts the fatal move as well: 12 + 1 =
  // 13.
  EXPECT_EQ(lines[2], "You have scored 50 out of 500 in 13 moves.");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], death_question);
}

TEST(DeathTest, AnyOtherKeyAsksAgainAndQEndsTheProgram) {
  LifecycleGame t;
  play_a_while(t);
  // Capitals, other letters, Return and a cursor key are not answers.
  t.type(std::string("xB\n") + '\0' + "Hq");
  const ProgramEnd end = expect_program_end([&] { death(t.g); });
  EXPECT_EQ(end.status, 0);
  // Asked once at the start and once more after each of x, B, Return and the cursor key, whose two
  // characters (a zero, then H) count as one key: 1 + 4 = 5. The small q then ends it.
  EXPECT_EQ(count_of(t.output(), death_question), 5);
}

TEST(DeathTest, BeginningAgainWithoutARestartFileIsFatalAndNamesTheFile) {
  // The two ways of having no usable restart file: it is missing, or it is there but cannot be
  // read as a state.
  for (const bool damaged : {false, true}) {
    LifecycleGame t;
    if (damaged) {
      lifecycle_test::write_file(t.dir() / "story.beg", "1,2,3\r\n");
    } else {
      std::filesystem::remove(t.dir() / "story.beg");
    }
    // The b chooses Begin again; the Return is for the fatal error's own prompt, checked below.
    t.type("b\n");
    const ProgramEnd end = expect_program_end([&] { death(t.g); });
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.diagnostic.find("story.beg"), std::string::npos) << end.diagnostic;
    EXPECT_EQ(t.output().back(), "Fatal internal error - hit [RETURN] to exit.");
  }
}

TEST(RestartTest, OnlyYOrYesConfirms) {
  // "ye" and "yess" show that the whole answer is compared: neither a beginning of "yes" nor a
  // longer word starting with it will do.
  for (const char* answer : {"n", "no", "ye", "yess", "yes please", "yy"}) {
    LifecycleGame t;
    play_a_while(t);
    t.g.s.current_line = "jump";
    // The state in its saved form, taken so that one comparison can show that a refused restart
    // changed nothing a save would hold.
    const std::string before = lifecycle_test::saved_text(t.g.s);
    t.type(std::string(answer) + "\n");
    EXPECT_EQ(confirm_restart(t.g), Next::top);
    const auto lines = t.output();
    ASSERT_EQ(lines.size(), 1u) << answer;
    std::string echo = answer;
    // The prompt echoes the typing in capitals, while current_line, checked further down, keeps
    // the small letters.
    std::transform(echo.begin(), echo.end(), echo.begin(), ::toupper);
    EXPECT_EQ(lines[0], "Do you wish to restart the game? [\"YES\" to confirm]: >" + echo);
    EXPECT_EQ(lifecycle_test::saved_text(t.g.s), before) << answer;
    // The answer was read at the command prompt, so "again" would repeat it.
    EXPECT_EQ(t.g.s.current_line, answer);
    EXPECT_EQ(t.g.s.previous_line, "jump");
  }
  for (const char* answer : {"y", "yes"}) {
    LifecycleGame t;
    const GameState restart = restart_state(t);
    play_a_while(t);
    t.type(std::string(answer) + "\n");
    EXPECT_EQ(confirm_restart(t.g), Next::top);
    expect_begun_again(t, restart);
  }
}

TEST(RestartTest, BeginningAgainWhileTheImpWaitsTakesTheRestartFilesMode) {
  LifecycleGame t;
  const GameState restart = restart_state(t);
  // The test proves something only while the file's mode differs from the 1 set below.
  ASSERT_EQ(restart.imp_active, 0);
  t.g.s.imp_active = 1;
  t.g.s.imp_expected = 0;
  begin_again(t.g);
  EXPECT_FALSE(imp_wants_digits(t.g.s));
  // The stale 0 set above must give way to the answer belonging to the question number in the
  // restart file.
  EXPECT_EQ(t.g.s.imp_expected, t.g.s.vocab.imp_answers[restart.imp_question]);
}

TEST(QuitTest, DeclinedGoesOnAndConfirmedEndsTheProgram) {
  LifecycleGame t;
  t.type("n\n");
  EXPECT_EQ(confirm_quit(t.g), Next::top);
  EXPECT_EQ(t.output(),
            std::vector<std::string>{"Do you wish to leave the game? [\"YES\" to confirm]: >N"});
  for (const char* answer : {"y", "yes"}) {
    LifecycleGame u;
    u.type(std::string(answer) + "\n");
    EXPECT_EQ(expect_program_end([&] { confirm_quit(u.g); }).status, 0);
  }
}

TEST(QuitTest, TheQuestionTakesLettersWhileTheImpWaitsAndPutsHisModeBack) {
  LifecycleGame t;
  t.g.s.imp_active = 1;
  t.type("no\n");
  EXPECT_EQ(confirm_quit(t.g), Next::top);
  // Letters arrived although the Imp was waiting for digits, so his mode was lifted while the
  // question was read; the next check shows it back.
  EXPECT_EQ(t.g.s.command_text, "no");
  EXPECT_TRUE(imp_wants_digits(t.g.s));

  // The other half of putting the mode back: where no digits were wanted before the question, none
  // may be wanted after it.
  t.g.s.imp_active = 0;
  t.type("n\n");
  confirm_quit(t.g);
  EXPECT_FALSE(imp_wants_digits(t.g.s));

  t.g.s.imp_active = 1;
  t.type("yes\n");
  EXPECT_EQ(expect_program_end([&] { confirm_quit(t.g); }).status, 0);
}

TEST(EndingTest, ShowsThePagesWithTheirPromptsThenEndsTheProgram) {
  LifecycleGame t;
  t.output();
  // Only Return turns the first page; any key ends the last.
  t.type("x\nk");
  EXPECT_EQ(expect_program_end([&] { ending(t.g); }).status, 0);
  // All three keys were needed: x was read and ignored, Return turned the page and k ended the
  // program.
  EXPECT_TRUE(t.keyboard.exhausted());
  // The last page overwrote the gap and the first prompt.
  EXPECT_EQ(t.screen.text_of_row(1), "The altar glows. Somewhere, a choir clears its throat.");
  EXPECT_EQ(t.screen.text_of_row(2), "You have won, which is more than the management expected.");
  // rfind with position 0 can match only at the start of the row, so this is a test for a prefix.
  EXPECT_EQ(t.screen.text_of_row(3).rfind("Thank you for playing.", 0), 0u);
  EXPECT_EQ(t.screen.text_of_row(4), "mind the revolving door: it has opinions.");
  EXPECT_EQ(t.screen.text_of_row(5), "");
  EXPECT_EQ(t.screen.text_of_row(6), "Hit any key to finish");
  EXPECT_EQ(t.screen.cell(6, 1).fg, colours::key_prompt_fg);
  EXPECT_EQ(t.screen.cell(3, 1).fg, colours::text_fg);
  // The prompt's colour was used for the prompt alone and text colour is in force again
  // afterwards.
  EXPECT_EQ(t.screen.fg(), colours::text_fg);
  const auto lines = t.output();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hit [RETURN]"), 0);
}

TEST(EndingTest, TheFirstPromptWaitsForReturn) {
  LifecycleGame t;
  t.output();
  // There is no Return among these keys, so the first page's prompt uses them all up and the
  // scripted input runs out.
  t.type("abc");
  EXPECT_THROW(ending(t.g), InputExhausted);
  // Row 3 is the gap under the first page and row 4 its prompt; the last page starts on row 3 and
  // so covers both.
  EXPECT_EQ(t.screen.text_of_row(3), "");
  EXPECT_EQ(t.screen.text_of_row(4), "Hit [RETURN]");
  EXPECT_EQ(t.screen.cell(4, 1).fg, colours::key_prompt_fg);
}

}  // namespace
}  // namespace qv
