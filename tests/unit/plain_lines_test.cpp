// The plain line mode's pieces on the output's events alone: what goes out,
// when, and what the keyboard gives the line editor.
#include "console/plain_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "console/output.h"
#include "console/plain_keyboard.h"

namespace qv {
namespace {

// Joins the plain mode's pieces with no console: typing comes from one string stream and all that
// goes out is caught in another, to be compared byte for byte. lines hears the output's events as
// a listener, and keys is given lines too, so that a read can first send out what stands before
// the question.
struct PlainRig {
  // With repeat_typing false the rig acts for a terminal that has already echoed the typing, so
  // none of it may appear in out.
  explicit PlainRig(const std::string& input, bool repeat_typing = true)
      : in(input), lines(out, {true, repeat_typing, true}), keys(in, lines), out_helper(keys) {
    out_helper.add_listener(lines);
  }
  // Prints the mark once itself. When the editor refuses a line it prompts again, so one call can
  // put out more than one mark.
  std::string command() {
    out_helper.set_role(ColourRole::prompt);
    out_helper.print_text(">");
    return edit_line(out_helper, PromptKind::command, false);
  }
  // Members are built in this order, whatever the initialiser list says: both streams must exist
  // before lines and keys are made from them, and keys before out_helper.
  std::istringstream in;
  std::ostringstream out;
  PlainLines lines;
  PlainKeyboard keys;
  Output out_helper;
};

TEST(PlainLinesTest, ThePromptGoesOutBeforeTheLineIsReadAndTheTypingAfter) {
  PlainRig rig("Look\n");
  rig.out_helper.print_line("The Front Drive");
  EXPECT_EQ(rig.command(), "look");  // a capital taken as lower case
  // Checked before anything else is printed: the prompt is out, but the typing is not. It follows
  // later, in capitals, as LOOK.
  EXPECT_EQ(rig.out.str(), "The Front Drive\n>");
  rig.out_helper.print_line("Done.");
  rig.lines.finish();
  EXPECT_EQ(rig.out.str(), "The Front Drive\n>LOOK\nDone.\n");
}

TEST(PlainLinesTest, TypingATerminalEchoedIsNotRepeatedEvenWhenItWraps) {
  // The question takes 17 columns, so with 70 more the echoed typing reaches 87 and wraps on an
  // 80-column row.
  const std::string name(70, 'n');
  PlainRig rig("\t \t\nlook\nsave\n" + name + "\n", false);
  EXPECT_EQ(rig.command(), "look");  // the refused line prompts again
  EXPECT_EQ(rig.command(), "save");
  rig.out_helper.print_text("Enter save name >");
  EXPECT_EQ(edit_line(rig.out_helper, PromptKind::save_name, false), name);
  rig.out_helper.print_line("Saved.");
  rig.lines.finish();
  // Three marks for two commands: the blank line costs one, look and save one each. No line feed
  // follows a mark, because the terminal's echo supplied it.
  EXPECT_EQ(rig.out.str(), ">>>Enter save name >Saved.\n");
}

TEST(PlainLinesTest, AKeyPauseShowsItsPromptOnceAndThePageGoesOnAfterIt) {
  PlainRig rig("whatever\n");
  rig.out_helper.print_line("Page one.");
  rig.out_helper.key_pause("Hit RETURN.");
  rig.out_helper.print_line("Page two, longer than the prompt.");
  rig.out_helper.print_line("And more of it.");
  // Stands in for finish() here: the comparison below needs the last line to be out once the
  // screen is cleared.
  rig.out_helper.clear_screen();
  EXPECT_EQ(rig.out.str(),
            "Page one.\n\nHit RETURN.\nPage two, longer than the prompt.\nAnd more of it.\n");
}

// The next page writes over the pause's gap and prompt, as on the console:
// a line goes out again only where the page changed it; where nothing was
// shown before the pause (the transcript beside a terminal), the two lines
// written over never go out.
TEST(PlainLinesTest, APageTurnWritesOverTheGapAndThePrompt) {
  // After the pause the cursor is on the gap, so the first line of page_two lands there, the next
  // line on the prompt, and later ones below it.
  struct Case {
    const char* what;
    std::vector<std::string> page_two;
    bool presented;  // a plain keyboard shows the lines before the pause
    std::string shown;
  };
  // A shorter line leaves the prompt's tail standing: "Go." over "Hit RETURN." gives "Go.
  // RETURN.", and "After." gives "After.TURN.". An empty line changes nothing, so the row under it
  // is not sent again.
  const std::vector<Case> cases = {
      {"one short line, then a gap",
       {"Off you go.", ""},
       true,
       "One.\n\nHit RETURN.\nOff you go.\nAfter.\n"},
      {"a line shorter than the prompt",
       {"", "Go."},
       true,
       "One.\n\nHit RETURN.\nGo. RETURN.\nAfter.\n"},
      {"not presented: the pause is lost",
       {"Two, a longer line.", "Three, longer still."},
       false,
       "One.\nTwo, a longer line.\nThree, longer still.\nAfter.\n"},
      {"not presented, a short page", {"Two."}, false, "One.\nTwo.\nAfter.TURN.\n"},
  };
  for (const Case& c : cases) {
    std::istringstream in("\n");
    std::ostringstream shown;
    PlainLines lines(shown, {c.presented, true, true});
    ScriptedKeyboard scripted("\r");
    PlainKeyboard plain(in, lines);
    // The cast gives both branches the common type Keyboard&; two different keyboard classes would
    // not otherwise fit one conditional.
    Output out(c.presented ? static_cast<Keyboard&>(plain) : scripted);
    out.add_listener(lines);
    out.print_line("One.");
    out.key_pause("Hit RETURN.");
    for (const std::string& line : c.page_two) out.print_line(line);
    out.print_line("After.");
    lines.finish();
    EXPECT_EQ(shown.str(), c.shown) << c.what;
  }
}

// The 79 letters and the blank fill the first row, so the b's start the second and the blank is
// dropped. Exactly 80 letters move the cursor on to a new row, and ending the line there leaves
// that row empty.
TEST(PlainLinesTest, ALineLongerThanTheConsoleGoesOutAsItsRows) {
  PlainRig rig("");
  rig.out_helper.print_line(std::string(79, 'a') + " " + std::string(5, 'b'));
  rig.out_helper.print_line(std::string(80, 'c'));
  rig.out_helper.print_line("d");
  rig.lines.finish();
  EXPECT_EQ(rig.out.str(), std::string(79, 'a') + "\nbbbbb\n" + std::string(80, 'c') + "\n\nd\n");
}

TEST(PlainLinesTest, AnAnswerKeyIsTheFirstCharacterOfTheNextLine) {
  PlainRig rig("rest\n\nend of input");
  EXPECT_EQ(rig.keys.read_answer_key().code, 'r');
  EXPECT_EQ(rig.keys.read_answer_key().code, key_return);  // an empty line
  EXPECT_EQ(rig.keys.read_key().code, 'e');                // the rest of the line is not kept
  // "end of input" has 12 characters: the e was read above and these are the other 11.
  for (int i = 0; i < 11; ++i) rig.keys.read_key();
  EXPECT_EQ(rig.keys.read_key().code, key_return);  // a last line without its line feed
  EXPECT_THROW(rig.keys.read_key(), KeyboardClosed);
}

// More moves in the same room send nothing, so "Hall" at move 1 is left out. report_score adds no
// text of its own but makes the next status line due, which is why "Attic" appears again at move 3
// and not at move 4.
TEST(PlainLinesTest, TheStatusLineGoesOutOnANewRoomAndAfterTheScore) {
  PlainRig rig("");
  rig.out_helper.show_status("Hall", 0, 0);
  rig.out_helper.show_status("Hall", 0, 1);
  rig.out_helper.show_status("Attic", 5, 2);
  rig.out_helper.print_line("You have scored 5 out of 500 in 4 moves.");
  rig.out_helper.report_score(5, 500, 4);
  rig.out_helper.show_status("Attic", 5, 3);
  rig.out_helper.show_status("Attic", 5, 4);
  rig.lines.finish();
  EXPECT_EQ(rig.out.str(),
            "Hall. Score 0. Moves 0.\nAttic. Score 5. Moves 2.\n"
            "You have scored 5 out of 500 in 4 moves.\nAttic. Score 5. Moves 3.\n");
}

TEST(PlainLinesTest, InputLinesLoseTheirCarriageReturnAndTerminalKeySequences) {
  EXPECT_EQ(plain_input_line("look\r"), "look");
  EXPECT_EQ(plain_input_line("lo\x1b[Aok\x1bOP"), "look");
  EXPECT_EQ(plain_input_line("take \x1b[1;5Dlamp"), "take lamp");
  EXPECT_EQ(plain_input_line("take \x1bxlamp"), "take lamp");  // Alt-x
  EXPECT_EQ(plain_input_line("\x1b[1~look\x1b[4~"), "look");
  EXPECT_EQ(plain_input_line("look\x1b[1"), "look");  // cut off by the line's end
}

// A paragraph whose lines ran on goes out as one line, however long,
// and ends where its last line ends: before the gap, a prompt or a pause.
TEST(PlainLinesTest, AParagraphThatRunsOnIsOneLine) {
  PlainRig rig("\n");
  const std::string long_line(70, 'x');
  // The trailing blanks are trimmed and a single one joins the next line, giving one line of 105
  // characters that is not split at 80.
  rig.out_helper.print_running_line("The first line of it   ");
  rig.out_helper.print_running_line(long_line);
  rig.out_helper.print_line("and the last.");
  rig.out_helper.print_running_line("A paragraph cut short");
  rig.out_helper.print_line();
  rig.out_helper.print_line("A list:");
  rig.out_helper.print_line("  a lamp");
  rig.out_helper.print_running_line("Running on to a pause");
  rig.out_helper.key_pause("Hit RETURN.");
  rig.lines.finish();
  EXPECT_EQ(rig.out.str(), "The first line of it " + long_line +
                               " and the last.\n"
                               "A paragraph cut short\n\nA list:\n  a lamp\n"
                               "Running on to a pause\n\nHit RETURN.\n");
}

TEST(PlainLinesTest, CapitalsAreLowerCaseAndATabIsABlank) {
  EXPECT_EQ(plain_input_line("Take\tLAMP"), "take lamp");
  EXPECT_EQ(plain_input_line("YES"), "yes");
  // "@" and "[" are the codes just before A and just after Z, so a range check off by one would
  // change them.
  EXPECT_EQ(plain_input_line("@[Z]"), "@[z]");  // only the letters change
}

TEST(PlainLinesTest, AnAnsweringKeyIsRepeatedAndANoticeIsALineOfItsOwn) {
  PlainRig rig("x\nbegin\n");
  rig.out_helper.print_line("Begin or quit?");
  EXPECT_EQ(rig.out_helper.wait_for_key(), "x");
  rig.out_helper.notice(NoticeKind::answer_refused, "Type b or q.");
  rig.out_helper.print_line("Begin or quit?");
  EXPECT_EQ(rig.out_helper.wait_for_key(), "b");
  // Unlike the refused answer, this kind of notice puts out nothing in plain lines.
  rig.out_helper.notice(NoticeKind::capitals, "Not in plain lines.");
  rig.lines.finish();
  EXPECT_EQ(rig.out.str(), "Begin or quit?\nX\nType b or q.\nBegin or quit?\nB\n");
}

TEST(PlainLinesTest, ALineTooLongIsCutWithALineSayingSo) {
  PlainRig rig(std::string(80, 'n') + "\n");
  EXPECT_EQ(rig.command(), std::string(75, 'n'));
  rig.lines.finish();
  EXPECT_EQ(rig.out.str(), ">" + std::string(75, 'N') +
                               "\nOnly the first 75 characters of that line were read.\n");
}

// The input still holds two lines, so KeyboardClosed comes from the failed output, not from the
// end of typing. The later finish() must not warn again.
TEST(PlainLinesTest, AFailedStreamWarnsOnceAndEndsTheKeyboard) {
  PlainRig rig("look\nlook\n");
  int warnings = 0;
  rig.lines.on_write_failure([&] { ++warnings; });
  rig.out.setstate(std::ios::badbit);
  rig.out_helper.print_line("Nobody reads this.");
  EXPECT_THROW(rig.command(), KeyboardClosed);
  rig.lines.finish();
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace qv
