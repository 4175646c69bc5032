/*
 * Drives the 25 by 80 screen model through writes, cursor moves, scrolling and clearing, then
 * reads back its cells, cursor and colours. Rows that leave the screen go to a sink callback,
 * which the tests install before writing so that they can collect or count them. Checking the sink
 * together with the visible rows shows that text is neither lost nor reordered.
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
  screen.write("ab");  // "b" lands in column 80: the cursor wraps and scrolls
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 1);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0], "first");
  // The scroll moved row 25 up to 24, and offset 78 is column 79 because string offsets start at
  // zero.
  EXPECT_EQ(screen.text_of_row(24).substr(78), "ab");
}

TEST(Screen, ClearSendsEveryRowAndHomesTheCursor) {
  Screen screen;
  int rows = 0;
  screen.set_row_sink([&](const ScreenRow&) { ++rows; });
  screen.set_colour(3, 0);
  screen.write("x");
  screen.clear();
  // Blank rows go to the sink too: one row holds "x" and 24 are empty.
  EXPECT_EQ(rows, 25);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 1);
  EXPECT_EQ(screen.text_of_row(1), "");
}

TEST(Screen, AFullRowAboveTheBottomMovesOnWithoutScrolling) {
  Screen screen;
  int gone = 0;
  screen.set_row_sink([&](const ScreenRow&) { ++gone; });
  // Exactly 80 characters: the cursor moves on as soon as column 80 is filled, without waiting for
  // another character.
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
  // 80 characters fill row 25 and force one more scroll; the remaining 70 go on the new bottom row
  // and leave the cursor in column 71.
  screen.write(std::string(150, 'w'));
  EXPECT_EQ(screen.text_of_row(22), "line 59");
  EXPECT_EQ(screen.text_of_row(23), "line 60");
  EXPECT_EQ(screen.text_of_row(24), std::string(80, 'w'));
  EXPECT_EQ(screen.text_of_row(25), std::string(70, 'w'));
  EXPECT_EQ(screen.cell(25, 70), (Cell{'w', 3, 1}));
  EXPECT_EQ(screen.cell(25, 71), (Cell{' ', 3, 1}));  // scrolled in blank, in the colours then
  // Row 23 was scrolled in before the colour change, so its blanks keep the starting colours.
  EXPECT_EQ(screen.cell(23, 71), (Cell{' ', 7, 0}));
  EXPECT_EQ(screen.col(), 71);
  int blanks = 0;
  // Columns 71 to 80 match; the written cells share the colours but hold 'w'.
  for (const Cell& c : screen.row_cells(25)) blanks += c == Cell{' ', 3, 1};
  EXPECT_EQ(blanks, 10);
  screen.clear();
  std::vector<std::string> expected;
  for (int i = 1; i <= 60; ++i) expected.push_back("line " + std::to_string(i));
  expected.push_back(std::string(80, 'w'));
  expected.push_back(std::string(70, 'w'));
  // 37 rows had scrolled away before the clear, which adds the 25 on screen: 62 in all, the 60
  // lines and two rows of 'w'.
  EXPECT_EQ(gone, expected);
}

TEST(Screen, CursorAndColoursStayInRange) {
  Screen screen;
  screen.move_to(0, 99);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 80);
  screen.move_to(40, -3);
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 1);
  // Colours are clamped to their highest values, 15 and 7, not wrapped round to 0. Reading a cell
  // outside the screen throws instead of being clamped.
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
  // A written space takes the current colours like any other character, which sets it apart from
  // the untouched cell beside it.
  screen.put_char(' ');
  EXPECT_EQ(screen.cell(1, 1), (Cell{'A', 12, 0}));
  EXPECT_EQ(screen.cell(1, 2), (Cell{' ', 0, 7}));
  EXPECT_EQ(screen.cell(1, 3), (Cell{' ', 7, 0}));  // untouched: white on black
}

}  // namespace
}  // namespace qv
