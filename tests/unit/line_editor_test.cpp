/*
 * Drives the line editor with scripted keys and checks the line it returns, the cells and cursor
 * it leaves on the Screen, and the bells it rings. Keys that end in an accepted Return give a
 * finished line; keys that run out raise InputExhausted, which leaves the screen as it stood
 * mid-edit. Two parameterised suites hold most of the key tables, one for editing alone and one
 * that fills a LineHistory first. Both are instantiated a second time further down, for the keys
 * that move the cursor inside the line.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/screen_renderer.h"
#include "screen_output.h"

namespace qv {
namespace {

using namespace std::string_literals;

// The editor as the ">" prompt runs it: starting in column 2 of row 1.
struct Edited {
  std::string line;
  Screen screen;
};

// The keys must end the line with a Return the editor accepts; otherwise InputExhausted escapes
// from here and fails the test.
Edited edit(const std::string& keys, bool digits_only = false, int row = 1, int col = 2) {
  Edited e;
  e.screen.move_to(row, col);
  ScriptedKeyboard keyboard(keys);
  e.line = test::edit_on(e.screen, keyboard, digits_only);
  return e;
}

// Runs the editor until the keys run out, to look at the line mid-edit.
Screen edit_unfinished(const std::string& keys, int row = 1, int col = 2) {
  Screen screen;
  screen.move_to(row, col);
  ScriptedKeyboard keyboard(keys);
  // The throw is expected: the keys must not finish the line. What was drawn before it stays on
  // the screen, which is then returned.
  EXPECT_THROW(test::edit_on(screen, keyboard, false), InputExhausted);
  return screen;
}

struct LineCase {
  const char* what;
  std::string keys;
  // Lets through digits and the letters l, q and s: "look" gives "l", and "12a 3" gives "123".
  bool digits_only;
  std::string line;   // returned
  std::string shown;  // row 1 from column 2 afterwards
};

// Names the case in the test's name.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.what;
}

class LineEditorLines : public testing::TestWithParam<LineCase> {};

TEST_P(LineEditorLines, ReturnsTheLineAndEchoesItInCapitals) {
  const LineCase& c = GetParam();
  const Edited e = edit(c.keys, c.digits_only);
  EXPECT_EQ(e.line, c.line);
  // Editing starts in column 2, so the first character of the row is the blank of column 1 and is
  // cut off.
  EXPECT_EQ(e.screen.text_of_row(1).substr(1), c.shown);
}

// The longest line the editor takes. From column 2 it fills columns 2 to 76 and the block stands
// in 77, so these cases stay on one row.
const std::string a75(75, 'a');
const std::string A75(75, 'A');

// The two-character keys start with a zero byte, so their row needs the s suffix to keep the whole
// literal. Both bytes must be swallowed together: if the second were read as a key of its own, the
// \x3b would put a semicolon in the line.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorLines,
    testing::Values(LineCase{"plain", "take lamp\r", false, "take lamp", "TAKE LAMP"},
                    LineCase{"line feed is Return too", "n\n", false, "n", "N"},
                    LineCase{"capitals refused", "Look\r", false, "ook", "OOK"},
                    LineCase{"capitals refused from A to Z, and only they", "@AZ[x\r", false, "@[x",
                             "@[X"},
                    LineCase{"digits and punctuation unchanged", "say \"hi\", 42!\r", false,
                             "say \"hi\", 42!", "SAY \"HI\", 42!"},
                    LineCase{"leading blank refused", "  n\r", false, "n", "N"},
                    LineCase{"Enter on an empty line refused", "\r\rn\r", false, "n", "N"},
                    LineCase{"Backspace on an empty line refused", "\b\x7fn\r", false, "n", "N"},
                    LineCase{"Backspace drops the last character", "nw\bx\r", false, "nx", "NX"},
                    LineCase{"Backspace to empty then a new line", "a\bb\r", false, "b", "B"},
                    LineCase{"blanks inside the line kept", "go  n\r", false, "go  n", "GO  N"},
                    LineCase{"two-character keys ignored", "\0Hn\0\x3b\r"s, false, "n", "N"},
                    LineCase{"control bytes ignored", "\t\x1b\x01n\x1f\r", false, "n", "N"},
                    LineCase{"bytes above 126 ignored", "\xc3\xa9n\x80\xff\r", false, "n", "N"},
                    LineCase{"76th character refused", a75 + "bcd\r", false, a75, A75},
                    LineCase{"Backspace on a full line", a75 + "z\bq\r", false,
                             std::string(74, 'a') + "q", std::string(74, 'A') + "Q"},
                    LineCase{"Enter on a full line", a75 + "\r", false, a75, A75},
                    LineCase{"digits only: look gives l", "look\r", true, "l", "L"},
                    LineCase{"digits only: numbers", "12a 3\r", true, "123", "123"},
                    LineCase{"digits only: q and s", "qsxL\r", true, "qs", "QS"},
                    LineCase{"digits only: Backspace", "19\b7\r", true, "17", "17"}));

// The position is added to each message because many tests call this helper, and the failing line
// alone would not tell which cell was wrong.
void expect_cell(const Screen& s, int row, int col, char ch, int fg, int bg) {
  const Cell& cell = s.cell(row, col);
  EXPECT_EQ(cell.ch, ch) << "at " << row << "," << col;
  EXPECT_EQ(cell.fg, fg) << "at " << row << "," << col;
  EXPECT_EQ(cell.bg, bg) << "at " << row << "," << col;
}

TEST(LineEditor, DrawsTheBlockRightOfTheTypedText) {
  const Screen s = edit_unfinished("ab");
  expect_cell(s, 1, 2, 'A', colours::typed_fg, colours::typed_bg);
  expect_cell(s, 1, 3, 'B', colours::typed_fg, colours::typed_bg);
  expect_cell(s, 1, 4, ' ', colours::cursor_fg, colours::cursor_bg);
  // Drawing the block moves the screen's cursor past it: the block is in column 4, the cursor in
  // 5.
  EXPECT_EQ(s.col(), 5);
  EXPECT_EQ(s.fg(), colours::typed_fg);
}

TEST(LineEditor, BackspaceMovesTheBlockBackAndBlanksTheOldOne) {
  const Screen s = edit_unfinished("ab\b");
  expect_cell(s, 1, 2, 'A', colours::typed_fg, colours::typed_bg);
  expect_cell(s, 1, 3, ' ', colours::cursor_fg, colours::cursor_bg);
  // The block's former cell goes back to the text colours, not the typed ones.
  expect_cell(s, 1, 4, ' ', colours::text_fg, colours::text_bg);
  EXPECT_EQ(s.col(), 4);

  const Screen empty = edit_unfinished("a\b");
  expect_cell(empty, 1, 2, ' ', colours::cursor_fg, colours::cursor_bg);
  EXPECT_EQ(empty.col(), 3);
}

TEST(LineEditor, EnterErasesTheBlockAndEndsTheLine) {
  const Edited e = edit("ab\r");
  // Enter blanks the block in the typed colours, unlike Backspace, which leaves the text colours
  // behind.
  expect_cell(e.screen, 1, 4, ' ', colours::typed_fg, colours::typed_bg);
  EXPECT_EQ(e.screen.row(), 2);
  EXPECT_EQ(e.screen.col(), 1);
  EXPECT_EQ(e.screen.fg(), colours::text_fg);
  EXPECT_EQ(e.screen.bg(), colours::text_bg);
}

TEST(LineEditor, RingsTheBellForKeysRefusedOnAFullLineAndTheFirstCapital) {
  EXPECT_EQ(edit(a75 + "xyz\r").screen.bells(), 3);
  EXPECT_EQ(edit(a75 + "\b\r").screen.bells(), 0);
  // A leading blank, Enter on an empty line and Backspace on an empty line are refused without a
  // sound.
  EXPECT_EQ(edit(" \r\bn\r").screen.bells(), 0);
  // A rings; B and C, later capitals of the same line, do not.
  EXPECT_EQ(edit("AB\x1b \r\bnC\r").screen.bells(), 1);  // one capital told of a line
  // X is refused both as a capital and for want of room, yet rings once.
  EXPECT_EQ(edit(a75 + "X\r").screen.bells(), 1);
}

// Row 1 as the status line leaves it.
Screen with_status_row() {
  Screen s;
  s.move_to(1, 1);
  s.set_colour(colours::status_fg, colours::status_bg);
  s.write(" The Front Drive");
  // Set after the status text is written, so that the editor starts in the typed colours. Its row
  // 3 lies clear of row 1, where the notice appears.
  s.set_colour(colours::typed_fg, colours::typed_bg);
  s.move_to(3, 2);
  return s;
}

TEST(LineEditor, AFirstCapitalShowsTheNoticeOnTheStatusRowUntilTheNextKey) {
  Screen s = with_status_row();
  // Kept for the checks further down: the other screens come from the same helper, so their row 1
  // must match this one again once the notice has gone.
  const ScreenRow status = s.row_cells(1);
  // The keys run out right after the capital, while the notice still stands.
  ScriptedKeyboard shown("T");
  EXPECT_THROW(test::edit_on(s, shown, false), InputExhausted);
  EXPECT_EQ(s.text_of_row(1), " Commands are typed in lower case - is Caps Lock on?");
  expect_cell(s, 1, 2, 'C', colours::status_fg, colours::status_bg);
  // Nothing else moves: the block, the cursor and its colours stay.
  expect_cell(s, 3, 2, ' ', colours::cursor_fg, colours::cursor_bg);
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.col(), 3);
  EXPECT_EQ(s.fg(), colours::typed_fg);

  Screen after = with_status_row();
  // The small t both takes the notice away and is typed; the T on row 3 is its echo, not the
  // refused capital.
  ScriptedKeyboard more("Tt");
  EXPECT_THROW(test::edit_on(after, more, false), InputExhausted);
  EXPECT_EQ(after.row_cells(1), status);
  EXPECT_EQ(after.text_of_row(3), " T");

  // A second capital of the line shows nothing.
  Screen again = with_status_row();
  // The a clears the notice that T brought up, so a notice in row 1 at the end could come from L
  // alone.
  ScriptedKeyboard second("TaL");
  EXPECT_THROW(test::edit_on(again, second, false), InputExhausted);
  EXPECT_EQ(again.row_cells(1), status);
}

TEST(LineEditor, EnterOnRow25ScrollsOnce) {
  Screen screen;
  int gone = 0;
  // Counts the rows that scroll off the top; more than one would mean that Enter scrolled the
  // screen again.
  screen.set_row_sink([&](const ScreenRow&) { ++gone; });
  screen.move_to(25, 2);
  ScriptedKeyboard keyboard("n\r");
  EXPECT_EQ(test::edit_on(screen, keyboard, false), "n");
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(screen.text_of_row(24), " N");
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 1);
}

// After a question about twenty characters long the line runs past column
// 80 onto the next row; Backspace walks back over the row boundary.
TEST(LineEditor, ALineThatWrapsCanBeEditedBack) {
  const std::string keys = std::string(11, 'x') + "yz";  // 11 fill columns 70 to 80
  Screen s = edit_unfinished(keys, 3, 70);
  EXPECT_EQ(s.text_of_row(3).substr(69), std::string(11, 'X'));
  EXPECT_EQ(s.text_of_row(4), "YZ");
  expect_cell(s, 4, 3, ' ', colours::cursor_fg, colours::cursor_bg);

  // The three Backspaces take z, y and the eleventh x. Ten letters remain in columns 70 to 79, so
  // the block returns to column 80 of row 3, while the screen's cursor, one past it, is in column
  // 1 of row 4.
  s = edit_unfinished(keys + "\b\b\b", 3, 70);
  EXPECT_EQ(s.text_of_row(3).substr(69), std::string(10, 'X'));
  expect_cell(s, 3, 80, ' ', colours::cursor_fg, colours::cursor_bg);
  expect_cell(s, 4, 1, ' ', colours::text_fg, colours::text_bg);
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 1);

  // Two Backspaces leave the eleven x, so q lands in column 1 of row 4 and Enter ends on row 5.
  ScriptedKeyboard more(keys + "\b\bq\r");
  s = Screen{};
  s.move_to(3, 70);
  EXPECT_EQ(test::edit_on(s, more, false), std::string(11, 'x') + "q");
  EXPECT_EQ(s.text_of_row(4), "Q");
  EXPECT_EQ(s.row(), 5);
}

// Ten letters fill columns 70 to 79 and the block takes 80, so drawing it has already carried the
// cursor to row 4. Enter must not count that step twice and end on row 5.
TEST(LineEditor, EnterWithTheBlockInColumn80EndsOnTheVeryNextRow) {
  Screen s;
  s.move_to(3, 70);
  ScriptedKeyboard keyboard(std::string(10, 'x') + "\r");  // block lands in column 80
  EXPECT_EQ(test::edit_on(s, keyboard, false), std::string(10, 'x'));
  expect_cell(s, 3, 80, ' ', colours::typed_fg, colours::typed_bg);
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 1);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The s suffix is needed: each of these keys begins with a zero byte, at which a plain literal
// would end and leave an empty string.
const std::string up = "\0H"s;
const std::string down = "\0P"s;

struct RecallCase {
  const char* what;
  std::vector<std::string> earlier;  // lines already in the history, oldest first
  std::string keys;
  bool digits_only;
  std::string line;   // returned
  std::string shown;  // row 1 from column 2 afterwards
};

void PrintTo(const RecallCase& c, std::ostream* os) {
  *os << c.what;
}

class LineEditorRecall : public testing::TestWithParam<RecallCase> {};

TEST_P(LineEditorRecall, RecallsEarlierLinesByTheEditorsRules) {
  const RecallCase& c = GetParam();
  // Each case fills its own history, so lines entered in one cannot be recalled in another.
  LineHistory history;
  for (const std::string& line : c.earlier) history.add(line);
  Screen screen;
  screen.move_to(1, 2);
  ScriptedKeyboard keyboard(c.keys);
  EXPECT_EQ(test::edit_on(screen, keyboard, c.digits_only, &history), c.line);
  EXPECT_EQ(screen.text_of_row(1).substr(1), c.shown);
}

const std::vector<std::string> three = {"take lamp", "n", "open door"};

// With three lines, three Ups reach "take lamp" and a Down returns to "n"; further Ups stay on the
// oldest. Down beyond the newest empties the line, but Down without an Up before it leaves the
// typed text alone. With digits_only the arrows recall nothing, even when the history holds "12".
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorRecall,
    testing::Values(
        RecallCase{"Up recalls the newest", three, up + "\r", false, "open door", "OPEN DOOR"},
        RecallCase{"Up twice the one before", three, up + up + "\r", false, "n", "N"},
        RecallCase{"Up stops at the oldest", three, up + up + up + up + up + "\r", false,
                   "take lamp", "TAKE LAMP"},
        RecallCase{"Down comes back", three, up + up + up + down + "\r", false, "n", "N"},
        RecallCase{"Down past the newest empties the line", three, up + down + "x\r", false, "x",
                   "X"},
        RecallCase{"Down alone keeps what is typed", three, "ab" + down + "\r", false, "ab", "AB"},
        RecallCase{"a recalled line edited", three, up + "\b\b\b\bwindow\r", false, "open window",
                   "OPEN WINDOW"},
        RecallCase{"typing replaced by the recalled line", three, "xyz" + up + "\r", false,
                   "open door", "OPEN DOOR"},
        RecallCase{"nothing to recall", {}, up + "n\r", false, "n", "N"},
        RecallCase{"a full recalled line still refuses more", {a75}, up + "b\r", false, a75, A75},
        RecallCase{"digits only: no recall", {"12"}, up + "3\r", true, "3", "3"}));

TEST(LineHistory, KeepsTheLastFiftyAndARepeatOnce) {
  LineHistory history;
  for (int i = 1; i <= 60; ++i) history.add("line " + std::to_string(i));
  history.add("line 60");
  ASSERT_EQ(history.size(), LineHistory::capacity);
  EXPECT_EQ(history.back(1), "line 60");
  EXPECT_EQ(history.back(50), "line 11");
  for (std::size_t k = 1; k <= LineHistory::capacity; ++k) {
    EXPECT_EQ(history.back(k), "line " + std::to_string(61 - k)) << k;
  }
}

// Without a history (the save and restore names) the arrows do nothing.
TEST(LineEditor, NoHistoryNoRecall) {
  // edit passes no history. Both bytes of the arrow must still be used up, leaving n as the whole
  // line.
  const Edited e = edit(up + "n\r");
  EXPECT_EQ(e.line, "n");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

const std::string left = "\0K"s;
const std::string right = "\0M"s;
const std::string home = "\0G"s;
const std::string end = "\0O"s;
const std::string del = "\0S"s;
// Ctrl-U is a single byte other than zero, so it needs no s suffix.
const std::string clear = "\x15";

// The prefix must differ from the suite's first one, Keys. In "taake" three Lefts put the cursor
// on the second a, so Backspace takes the first; Home and Right put it on the first a, which
// Delete takes. Deleting the a of "a  b" leaves two leading blanks, which go at Enter, and the row
// shown closes up with them.
INSTANTIATE_TEST_SUITE_P(
    CommandPrompt, LineEditorLines,
    testing::Values(
        LineCase{"typing goes in at the cursor", "tke lamp" + home + right + "a\r", false,
                 "take lamp", "TAKE LAMP"},
        LineCase{"Home then End", "ake" + home + "t" + end + " lamp\r", false, "take lamp",
                 "TAKE LAMP"},
        LineCase{"Left stops at the start", "ab" + left + left + left + "x\r", false, "xab", "XAB"},
        LineCase{"Right stops at the end", "ab" + left + right + right + "c\r", false, "abc",
                 "ABC"},
        LineCase{"Enter with the cursor inside takes the whole line", "look" + left + left + "\r",
                 false, "look", "LOOK"},
        LineCase{"Backspace takes the character before the cursor",
                 "taake" + left + left + left + "\b\r", false, "take", "TAKE"},
        LineCase{"Delete takes the one under it", "taake" + home + right + del + "\r", false,
                 "take", "TAKE"},
        LineCase{"Delete at the end does nothing", "ab" + del + "\r", false, "ab", "AB"},
        LineCase{"Backspace at the start does nothing", "ab" + home + "\b\r", false, "ab", "AB"},
        LineCase{"Ctrl-U empties the line", "take lamp" + clear + "n\r", false, "n", "N"},
        LineCase{"Ctrl-U with the cursor inside", "take" + left + left + clear + "n\r", false, "n",
                 "N"},
        LineCase{"a blank cannot go in at the start", "n" + home + " \r", false, "n", "N"},
        LineCase{"blanks left at the start go at Enter", "a  b" + home + del + "\r", false, "b",
                 "B"},
        LineCase{"a line left only blanks is as empty", "a " + home + del + "\r" + end + "\bn\r",
                 false, "n", "N"},
        LineCase{"a full line takes nothing in", a75 + home + "b" + end + "\r", false, a75, A75},
        LineCase{"capitals and other keys still refused inside", "ac" + left + "B\t\0;b\r"s, false,
                 "abc", "ABC"},
        LineCase{"digits only: the cursor stays at the end", "12" + left + "3" + clear + "\r", true,
                 "123", "123"}));

// The name questions keep the editor without a moving cursor.
TEST(LineEditor, TheNameQuestionsIgnoreTheEditingKeys) {
  Screen screen;
  screen.move_to(1, 2);
  ScriptedKeyboard keyboard("ab" + left + home + "c" + clear + del + "\r");
  // PromptKind::save_name is what turns the cursor keys, Delete and Ctrl-U off; the c therefore
  // lands after "ab" although Left and Home came before it.
  EXPECT_EQ(test::edit_on(screen, keyboard, false, nullptr, PromptKind::save_name), "abc");
  EXPECT_EQ(screen.text_of_row(1), " ABC");
}

TEST(LineEditor, TheBlockStandsOnTheCharacterAtTheCursor) {
  // Two Lefts from the end of "abc" put the cursor on b in column 3. The block changes that cell's
  // colours but keeps its letter, and the screen's cursor stands one past it, in column 4.
  const Screen s = edit_unfinished("abc" + left + left);
  expect_cell(s, 1, 2, 'A', colours::typed_fg, colours::typed_bg);
  expect_cell(s, 1, 3, 'B', colours::cursor_fg, colours::cursor_bg);
  expect_cell(s, 1, 4, 'C', colours::typed_fg, colours::typed_bg);
  // The block after the line is gone.
  expect_cell(s, 1, 5, ' ', colours::text_fg, colours::text_bg);
  EXPECT_EQ(s.col(), 4);
  EXPECT_EQ(s.fg(), colours::typed_fg);

  // Back at the end it is a blank after the line again, and typing there
  // goes on as before.
  const Screen back = edit_unfinished("abc" + left + left + end + "d");
  EXPECT_EQ(back.text_of_row(1), " ABCD");
  expect_cell(back, 1, 5, 'D', colours::typed_fg, colours::typed_bg);
  expect_cell(back, 1, 6, ' ', colours::cursor_fg, colours::cursor_bg);
  EXPECT_EQ(back.col(), 7);
}

TEST(LineEditor, AShorterLineLeavesNoCellsBehind) {
  // "take lamp" fills columns 2 to 10 with the block in 11. Five Deletes at the start leave "lamp"
  // in 2 to 5, so columns 6 to 11, old letters and old block alike, must be blank in the text
  // colours.
  const Screen s = edit_unfinished("take lamp" + home + del + del + del + del + del);
  EXPECT_EQ(s.text_of_row(1), " LAMP");
  expect_cell(s, 1, 2, 'L', colours::cursor_fg, colours::cursor_bg);
  for (int col = 6; col <= 11; ++col)
    expect_cell(s, 1, col, ' ', colours::text_fg, colours::text_bg);

  // Ctrl-U from inside the line must also clear what lies right of the cursor: "take" and its
  // block covered columns 2 to 6, and the block alone remains, in 2.
  const Screen cleared = edit_unfinished("take" + left + clear);
  expect_cell(cleared, 1, 2, ' ', colours::cursor_fg, colours::cursor_bg);
  for (int col = 3; col <= 6; ++col) {
    expect_cell(cleared, 1, col, ' ', colours::text_fg, colours::text_bg);
  }
  EXPECT_EQ(cleared.col(), 3);
}

// However a line was edited, Enter leaves the screen as typing it straight
// would have.
TEST(LineEditor, AnEditedLineEndsAsTheSameLineTypedStraight) {
  // Enter is pressed with the cursor back on the t, so the block has to be taken off a letter
  // here, not off the blank after the line.
  const Edited edited = edit("tke lamp" + home + right + "a" + left + left + "\r");
  const Edited straight = edit("take lamp\r");
  EXPECT_EQ(edited.line, straight.line);
  // Covers the margin in column 1, the nine characters in 2 to 10 and the cell in 11 where the
  // block stood after straight typing.
  for (int col = 1; col <= 11; ++col) {
    EXPECT_EQ(edited.screen.cell(1, col), straight.screen.cell(1, col)) << "column " << col;
  }
  EXPECT_EQ(edited.screen.row(), straight.screen.row());
  EXPECT_EQ(edited.screen.col(), straight.screen.col());
  EXPECT_EQ(edited.screen.fg(), straight.screen.fg());
}

TEST(LineEditor, AnInsertOnAFullLineRingsTheBell) {
  // The line is full wherever the cursor stands, so a character inserted at the start is refused
  // with a bell just like one typed at the end.
  EXPECT_EQ(edit(a75 + home + "b\r").screen.bells(), 1);
  // Left at the start of the line has nowhere to go, and that is silent too.
  EXPECT_EQ(edit("ab" + home + left + right + del + "\r").screen.bells(), 0);
}

// Recall replaces the whole line, not just the part before or after the cursor. In the second case
// four Deletes take "open" and leave the blank before "door", so "shut" goes in ahead of it.
INSTANTIATE_TEST_SUITE_P(CommandPrompt, LineEditorRecall,
                         testing::Values(RecallCase{"recalled with the cursor inside the line",
                                                    three, "xyz" + left + left + up + "\r", false,
                                                    "open door", "OPEN DOOR"},
                                         RecallCase{"a recalled line edited inside", three,
                                                    up + home + del + del + del + del + "shut\r",
                                                    false, "shut door", "SHUT DOOR"}));

}  // namespace
}  // namespace qv
