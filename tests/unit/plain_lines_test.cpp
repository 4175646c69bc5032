// The plain line mode's pieces on a bare screen model: what goes out, when,
// and what the keyboard gives the line editor.
#include "console/plain_lines.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/line_editor.h"
#include "console/output.h"
#include "console/plain_keyboard.h"
#include "console/status_line.h"
#include "screen_output.h"

namespace qv {
namespace {

struct PlainRig {
  explicit PlainRig(const std::string& input, bool repeat_typing = true)
      : in(input), lines(out, {true, repeat_typing, "You have scored"}), keys(in, screen, lines) {
    screen.add_watcher(lines);
  }
  std::string command() {
    out_helper.set_role(ColourRole::prompt);
    out_helper.print_text(">");
    return edit_line(out_helper, PromptKind::command, false);
  }
  std::istringstream in;
  std::ostringstream out;
  Screen screen;
  PlainLines lines;
  PlainKeyboard keys;
  test::ScreenOutput drawn{screen, keys};
  Output& out_helper = drawn.out;
};

TEST(PlainLinesTest, ThePromptGoesOutBeforeTheLineIsReadAndTheTypingAfter) {
  PlainRig rig("Look\n");
  rig.out_helper.print_line("The Front Drive");
  EXPECT_EQ(rig.command(), "ook");  // the editor's rules: capitals refused
  EXPECT_EQ(rig.out.str(), "The Front Drive\n>");
  rig.out_helper.print_line("Done.");
  rig.lines.finish(rig.screen);
  EXPECT_EQ(rig.out.str(), "The Front Drive\n>OOK\nDone.\n");
}

TEST(PlainLinesTest, TypingATerminalEchoedIsNotRepeatedEvenWhenItWraps) {
  const std::string name(70, 'n');
  PlainRig rig("XYZ\nlook\nsave\n" + name + "\n", false);
  EXPECT_EQ(rig.command(), "look");  // the refused line prompts again
  EXPECT_EQ(rig.command(), "save");
  rig.out_helper.print_text("Enter save name >");
  EXPECT_EQ(edit_line(rig.out_helper, PromptKind::save_name, false), name);
  rig.out_helper.print_line("Saved.");
  rig.lines.finish(rig.screen);
  EXPECT_EQ(rig.out.str(), ">>>Enter save name >Saved.\n");
}

TEST(PlainLinesTest, AKeyPauseShowsItsPromptOnceAndThePageGoesOnAfterIt) {
  PlainRig rig("whatever\n");
  rig.out_helper.print_line("Page one.");
  rig.out_helper.key_pause("Hit RETURN.");
  rig.out_helper.print_line("Page two, longer than the prompt.");
  rig.out_helper.print_line("And more of it.");
  rig.screen.clear();
  EXPECT_EQ(rig.out.str(),
            "Page one.\n\nHit RETURN.\nPage two, longer than the prompt.\nAnd more of it.\n");
}

TEST(PlainLinesTest, AnAnswerKeyIsTheFirstCharacterOfTheNextLine) {
  PlainRig rig("rest\n\nend of input");
  EXPECT_EQ(rig.keys.read_answer_key().code, 'r');
  EXPECT_EQ(rig.keys.read_answer_key().code, key_return);  // an empty line
  EXPECT_EQ(rig.keys.read_key().code, 'e');                // the rest of the line is not kept
  for (int i = 0; i < 11; ++i) rig.keys.read_key();
  EXPECT_EQ(rig.keys.read_key().code, key_return);  // a last line without its line feed
  EXPECT_THROW(rig.keys.read_key(), KeyboardClosed);
}

TEST(PlainLinesTest, TheStatusLineGoesOutOnANewRoomAndAfterTheScore) {
  PlainRig rig("");
  rig.screen.move_to(2, 1);  // below the status line, as in the game
  draw_status_line(rig.screen, "Hall", 0, 0);
  draw_status_line(rig.screen, "Hall", 0, 1);
  draw_status_line(rig.screen, "Attic", 5, 2);
  rig.out_helper.print_line("You have scored 5 out of 500 in 4 moves.");
  draw_status_line(rig.screen, "Attic", 5, 3);
  draw_status_line(rig.screen, "Attic", 5, 4);
  rig.lines.finish(rig.screen);
  EXPECT_EQ(rig.out.str(),
            "Hall. Score 0. Moves 0.\nAttic. Score 5. Moves 2.\n"
            "You have scored 5 out of 500 in 4 moves.\nAttic. Score 5. Moves 3.\n");
}

TEST(PlainLinesTest, InputLinesLoseTheirCarriageReturnAndTerminalKeySequences) {
  EXPECT_EQ(plain_input_line("look\r"), "look");
  EXPECT_EQ(plain_input_line("lo\x1b[Aok\x1bOP"), "look");
  EXPECT_EQ(plain_input_line("take \x1b[1;5Dlamp"), "take lamp");
}

TEST(PlainLinesTest, AFailedStreamWarnsOnceAndEndsTheKeyboard) {
  PlainRig rig("look\nlook\n");
  int warnings = 0;
  rig.lines.on_write_failure([&] { ++warnings; });
  rig.out.setstate(std::ios::badbit);
  rig.out_helper.print_line("Nobody reads this.");
  EXPECT_THROW(rig.command(), KeyboardClosed);
  rig.lines.finish(rig.screen);
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace qv
