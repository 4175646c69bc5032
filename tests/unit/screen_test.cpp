/*
 * Drives a screen model of 25 rows by 80 columns and checks its cells, cursor and colours, with
 * rows and columns counted from 1. Where departing rows matter, a test sets a row sink first,
 * which receives the rows pushed off the top by scrolling and those given up by a clear. The
 * visible rows and the collected ones together account for the text written. The last test runs
 * two screens side by side, so that writing a whole string and writing single characters must
 * agree.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qv {
namespace {

TEST(Screen, WrapsAtColumn80AndScrollsPastRow25) {
  Screen screen;
  std::vector<std::string> gone;
  screen.set_row_sink([&](const ScreenRow& r) { gone.push_back(row_text(r)); });
  screen.write("first");
  screen.move_to(25, 79);
  // Filling column 80 of row 25 wraps at once, without waiting for another character. That wrap
  // pushes row 1, "first", into the sink and lifts the "ab" row to 24, where offset 78 of the text
  // is column 79.
  screen.write("ab");  // "b" lands in column 80: the cursor wraps and scrolls
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 1);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0], "first");
  EXPECT_EQ(screen.text_of_row(24).substr(78), "ab");
}

TEST(Screen, ClearSendsEveryRowAndHomesTheCursor) {
  Screen screen;
  int rows = 0;
  screen.set_row_sink([&](const ScreenRow&) { ++rows; });
  screen.set_colour(3, 0);
  screen.write("x");
  screen.clear();
  // Blank rows are sent too: one row holds text here, yet the sink runs 25 times.
  EXPECT_EQ(rows, 25);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 1);
  EXPECT_EQ(screen.text_of_row(1), "");
}

TEST(Screen, AFullRowAboveTheBottomMovesOnWithoutScrolling) {
  Screen screen;
  int gone = 0;
  screen.set_row_sink([&](const ScreenRow&) { ++gone; });
  // Exactly 80 characters leave the cursor at row 2, column 1. A wrap scrolls only from row 25, so
  // the sink stays silent.
  screen.write(std::string(screen_cols, '#'));
  EXPECT_EQ(gone, 0);
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.col(), 1);
  EXPECT_EQ(screen.text_of_row(1), std::string(screen_cols, '#'));
}

TEST(Screen, ScrolledRowsLeaveInOrderAndNewRowsTakeTheCurrentColours) {
  Screen screen;
  std::vector<std::string> gone;
  screen.set_row_sink([&](const ScreenRow& r) { gone.push_back(row_text(r)); });
  for (int i = 1; i <= 27; ++i) {
    screen.write("line " + std::to_string(i));
    if (i < 27) screen.new_line();
    if (i == 25) screen.set_colour(3, 1);
  }
  ASSERT_EQ(gone, (std::vector<std::string>{"line 1", "line 2"}));
  EXPECT_EQ(screen.text_of_row(1), "line 3");
  EXPECT_EQ(screen.text_of_row(25), "line 27");
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 3, 1}));
  EXPECT_EQ(screen.row(), 25);
}

TEST(Screen, ClearGivesAwayRowsTopFirstAndBlanksInTheCurrentBackground) {
  Screen screen;
  std::vector<std::string> gone;
  screen.set_row_sink([&](const ScreenRow& r) { gone.push_back(row_text(r)); });
  screen.write("top");
  screen.move_to(25, 1);
  screen.write("bottom");
  screen.set_colour(14, 6);
  screen.clear();
  ASSERT_EQ(gone.size(), 25u);
  EXPECT_EQ(gone.front(), "top");
  EXPECT_EQ(gone.back(), "bottom");
  // A cell that was never written takes the colours current at the clear.
  EXPECT_EQ(screen.cell(13, 40), (Cell{' ', 14, 6}));
}

// Rows scroll round and round; whatever the scrolling, a clear gives the
// rows away top first and a long text wraps row after row.
TEST(Screen, KeepsRowOrderThroughManyScrolls) {
  Screen screen;
  std::vector<std::string> gone;
  screen.set_row_sink([&](const ScreenRow& r) { gone.push_back(row_text(r)); });
  for (int i = 1; i <= 60; ++i) {
    screen.write("line " + std::to_string(i));
    screen.new_line();
  }
  screen.set_colour(3, 1);
  screen.write(std::string(150, 'w'));
  EXPECT_EQ(screen.text_of_row(22), "line 59");
  EXPECT_EQ(screen.text_of_row(23), "line 60");
  EXPECT_EQ(screen.text_of_row(24), std::string(80, 'w'));
  EXPECT_EQ(screen.text_of_row(25), std::string(70, 'w'));
  EXPECT_EQ(screen.cell(25, 70), (Cell{'w', 3, 1}));
  EXPECT_EQ(screen.cell(25, 71), (Cell{' ', 3, 1}));  // scrolled in blank, in the colours then
  EXPECT_EQ(screen.cell(23, 71), (Cell{' ', 7, 0}));
  EXPECT_EQ(screen.col(), 71);
  int blanks = 0;
  for (const Cell& c : screen.row_cells(25)) blanks += c == Cell{' ', 3, 1};
  EXPECT_EQ(blanks, 10);
  screen.clear();
  std::vector<std::string> expected;
  for (int i = 1; i <= 60; ++i) expected.push_back("line " + std::to_string(i));
  expected.push_back(std::string(80, 'w'));
  expected.push_back(std::string(70, 'w'));
  // The sink holds 37 rows before the clear and gets 25 more from it: 62 in all, the 60 lines and
  // the two rows of "w".
  EXPECT_EQ(gone, expected);
}

TEST(Screen, CursorAndColoursStayInRange) {
  Screen screen;
  // Moves and colours are clamped to the nearest limit, while reading a cell outside the screen
  // throws.
  screen.move_to(0, 99);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 80);
  screen.move_to(40, -3);
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 1);
  screen.set_colour(16, 8);
  EXPECT_EQ(screen.fg(), 15);
  EXPECT_EQ(screen.bg(), 7);
  EXPECT_THROW(screen.cell(26, 1), std::out_of_range);
  EXPECT_THROW(screen.cell(1, 81), std::out_of_range);
}

TEST(Screen, WritesKeepTheColoursTheyWereWrittenIn) {
  Screen screen;
  screen.set_colour(12, 0);
  screen.put_char('A');
  screen.set_colour(0, 7);
  screen.put_char(' ');
  EXPECT_EQ(screen.cell(1, 1), (Cell{'A', 12, 0}));
  EXPECT_EQ(screen.cell(1, 2), (Cell{' ', 0, 7}));
  EXPECT_EQ(screen.cell(1, 3), (Cell{' ', 7, 0}));  // untouched: white on black
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A run written at once leaves the cells, the cursor and the rows sent
// away as writing it a character at a time does, whatever its length and
// wherever it starts: within a row, to its end, and on into the next.
TEST(Screen, ARunWritesAsItsCharactersOneByOne) {
  std::string text;
  // The characters repeat after 90, not after 80, so text misplaced by a whole row would not
  // match.
  for (int i = 0; i < 100; ++i) text.push_back(static_cast<char>('!' + i % 90));
  for (const int col : {1, 2, 17, 40, 64, 65, 80}) {
    for (std::size_t length = 0; length <= 100; ++length) {
      SCOPED_TRACE("column " + std::to_string(col) + ", length " + std::to_string(length));
      Screen at_once;
      Screen one_by_one;
      std::vector<std::string> gone_at_once;
      std::vector<std::string> gone_one_by_one;
      at_once.set_row_sink([&](const ScreenRow& r) { gone_at_once.push_back(row_text(r)); });
      one_by_one.set_row_sink([&](const ScreenRow& r) { gone_one_by_one.push_back(row_text(r)); });
      for (Screen* s : {&at_once, &one_by_one}) {
        s->set_colour(5, 1);
        s->write(std::string(screen_cols, '.'));  // cells to write over
        // Starting on row 24 lets the longer runs cross two row ends. From column 80, 100
        // characters put 1 on row 24 and 80 on row 25, scroll, and leave 19 on the new row.
        s->move_to(24, col);
        s->set_colour(12, 3);
      }
      const std::string run = text.substr(0, length);
      at_once.write(run);
      for (const char c : run) one_by_one.put_char(c);
      for (int r = 1; r <= screen_rows; ++r) {
        ASSERT_EQ(at_once.row_cells(r), one_by_one.row_cells(r)) << "row " << r;
      }
      EXPECT_EQ(at_once.row(), one_by_one.row());
      EXPECT_EQ(at_once.col(), one_by_one.col());
      EXPECT_EQ(gone_at_once, gone_one_by_one);
    }
  }
}

}  // namespace
}  // namespace qv
