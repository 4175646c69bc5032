/*
 * Draws the status line on in-memory screens and checks what it leaves there: the text and colours
 * of row 1, any overrun into row 2, and the cursor and colours it found. Two ways of drawing are
 * covered, draw_status_line for a single draw and a StatusLine object kept across draws, and the
 * last test runs them side by side. Where scrolling or replaced text matters, a row sink set on
 * the screen collects the rows that leave it, and it has to be set before the draws it should
 * observe.
 */
#include "console/status_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/output.h"
#include "console/screen.h"
#include "console/screen_renderer.h"

namespace qv {
namespace {

TEST(StatusLine, LaysOutNameScoreAndMovesInTheStatusColours) {
  Screen screen;
  screen.set_colour(colours::text_fg, colours::text_bg);
  screen.move_to(12, 7);
  draw_status_line(screen, "Inside the Folly", 0, 0);

  // Strings count from 0 and screen columns from 1, so substr(49) starts at column 50, the same
  // place as cell(1, 50) below.
  const std::string row = screen.text_of_row(1);
  EXPECT_EQ(row.substr(0, 17), " Inside the Folly");
  EXPECT_EQ(row.substr(49), "Score: 0  Moves: 0");
  EXPECT_EQ(row.find_first_not_of(' ', 17), 49u);  // blanks in between

  // Blanks count too: the margin, the gap and the far end carry the fill colours, while the
  // letters carry the status colours.
  EXPECT_EQ(screen.cell(1, 1), (Cell{' ', colours::status_fill_fg, colours::status_fill_bg}));
  EXPECT_EQ(screen.cell(1, 2), (Cell{'I', colours::status_fg, colours::status_bg}));
  EXPECT_EQ(screen.cell(1, 30), (Cell{' ', colours::status_fill_fg, colours::status_fill_bg}));
  EXPECT_EQ(screen.cell(1, 50), (Cell{'S', colours::status_fg, colours::status_bg}));
  EXPECT_EQ(screen.cell(1, 80), (Cell{' ', colours::status_fill_fg, colours::status_fill_bg}));

  EXPECT_EQ(screen.row(), 12);
  EXPECT_EQ(screen.col(), 7);
  EXPECT_EQ(screen.fg(), colours::text_fg);
  EXPECT_EQ(screen.bg(), colours::text_bg);
}

TEST(StatusLine, NumbersKeepTheirSignPositions) {
  Screen screen;
  draw_status_line(screen, "Cellar", 125, -1);
  // The place after each colon belongs to the sign: a blank before 125, the minus itself before 1,
  // so the digits start in the same column either way.
  EXPECT_EQ(screen.text_of_row(1).substr(49), "Score: 125  Moves:-1");
}

TEST(StatusLine, NumbersTooLongForTheRowRunOnIntoRowTwo) {
  Screen screen;
  screen.move_to(7, 4);
  StatusLine line;
  // The second pass repeats the same values after row 2 was overwritten, so a kept line must write
  // its overrun again even though nothing in it changed.
  for (int pass = 1; pass <= 2; ++pass) {
    screen.move_to(2, 1);
    // Four letters against three digits of overrun: row 2 must read "321", not "321e", so the
    // column after the number has to be blanked as well.
    screen.write("gone");
    screen.move_to(7, 4);
    line.draw(screen, "Cellar", 123456789, -987654321);
    // From column 50 there are 31 columns left; the text up to "-987654" fills them exactly and
    // "321" goes to row 2.
    EXPECT_EQ(screen.text_of_row(1).substr(49), "Score: 123456789  Moves:-987654") << pass;
    EXPECT_EQ(screen.text_of_row(2), "321") << pass;
    EXPECT_EQ(screen.row(), 7);
    EXPECT_EQ(screen.col(), 4);
  }
}

TEST(StatusLine, DrawnFromRow25ItScrollsNothing) {
  Screen screen;
  int gone = 0;
  screen.set_row_sink([&](const ScreenRow&) { ++gone; });
  screen.move_to(25, 1);
  screen.write("last row");
  draw_status_line(screen, "Cellar", 0, 3);
  EXPECT_EQ(gone, 0);
  EXPECT_EQ(screen.row(), 25);
  // "last row" is eight characters from column 1, which leaves the cursor at column 9.
  EXPECT_EQ(screen.col(), 9);
  EXPECT_EQ(screen.text_of_row(25), "last row");
  EXPECT_EQ(screen.text_of_row(2), "");
}

TEST(StatusLine, ALongNameIsOverwrittenFromColumn50AndNeverWraps) {
  std::string name;
  // The changing letters make a shifted name show up. The name starts in column 2, so name[67]
  // falls in column 69, index 68 of the row.
  for (int i = 0; i < 100; ++i) name.push_back(static_cast<char>('a' + i % 26));
  Screen screen;
  screen.move_to(5, 1);
  draw_status_line(screen, name, 0, 0);

  const std::string row = screen.text_of_row(1);
  EXPECT_EQ(row.substr(1, 48), name.substr(0, 48));
  EXPECT_EQ(row.substr(49, 18), "Score: 0  Moves: 0");
  EXPECT_EQ(row.substr(68), name.substr(67, 12));  // the name's tail, up to column 80
  EXPECT_EQ(screen.text_of_row(2), "");
  EXPECT_EQ(screen.row(), 5);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Text that scrolled up into row 1 is written over by the status line: it
// must still reach the transcript, as a row leaving the screen.
TEST(StatusLine, RetiresTextThatScrolledIntoRowOne) {
  Screen screen;
  std::vector<std::string> gone;
  screen.set_row_sink([&](const ScreenRow& r) { gone.push_back(row_text(r)); });
  draw_status_line(screen, "Hall", 0, 0);
  gone.clear();
  screen.move_to(25, 1);
  screen.write("kept line");
  screen.new_line();  // the status line scrolls off; "kept line" rises
  // With the new_line above this makes 24, which lifts the text from row 25 to row 1.
  for (int i = 0; i < 23; ++i) screen.new_line();
  ASSERT_EQ(screen.text_of_row(1), "kept line");
  // Forgets the rows that scrolled off, so that only what the next draw retires is counted.
  gone.clear();
  draw_status_line(screen, "Hall", 0, 1);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0], "kept line");
  draw_status_line(screen, "Hall", 0, 2);  // a status line is not retired
  EXPECT_EQ(gone.size(), 1u);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// One status line kept from pass to pass leaves row 1, the cursor, the
// colours and the rows sent to the transcript as a line drawn afresh
// each time does, whatever happened to row 1 in between.
TEST(StatusLine, KeptFromPassToPassItDrawsAsAFreshOne) {
  struct Pass {
    const char* what;
    std::string room;
    int score;
    int moves;
    // A plain function pointer, so the lambdas stored here cannot capture anything.
    void (*between)(Screen&);
  };
  const auto nothing = [](Screen&) {};
  const auto notice = [](Screen& s) { draw_status_notice(s, "Commands are typed in lower case"); };
  const auto text_rises = [](Screen& s) {
    s.move_to(25, 1);
    s.set_colour(colours::text_fg, colours::text_bg);
    s.write("The hall is dark.");
    for (int i = 0; i < 24; ++i) s.new_line();
  };
  // Moves the cursor and changes the colours, so that restoring them is tested from a different
  // state.
  const auto typing = [](Screen& s) {
    s.move_to(9, 3);
    s.set_colour(colours::typed_fg, colours::typed_bg);
  };
  const std::string long_name(90, 'n');
  const Pass passes[] = {
      {"the first pass", "Hall", 0, 0, nothing},
      {"nothing changed", "Hall", 0, 0, nothing},
      {"a move counted", "Hall", 0, 1, typing},
      {"a shorter number", "Hall", 0, -1, nothing},
      {"another room", "Cellar", 10, 2, nothing},
      {"a notice over row 1", "Cellar", 10, 2, notice},
      {"text scrolled into row 1", "Cellar", 10, 3, text_rises},
      {"the same again over risen text", "Cellar", 10, 3, text_rises},
      {"a name longer than the row", long_name, 10, 4, nothing},
      {"a short name after it", "Hut", 125, 5, typing},
      {"a cleared screen", "Hut", 125, 5, [](Screen& s) { s.clear(); }},
  };
  Screen kept_screen;
  Screen fresh_screen;
  // These lists are not emptied between passes, so their comparison covers the order and number of
  // all rows retired so far.
  std::vector<std::string> kept_gone;
  std::vector<std::string> fresh_gone;
  kept_screen.set_row_sink([&](const ScreenRow& r) { kept_gone.push_back(row_text(r)); });
  fresh_screen.set_row_sink([&](const ScreenRow& r) { fresh_gone.push_back(row_text(r)); });
  StatusLine kept;
  for (const Pass& p : passes) {
    SCOPED_TRACE(p.what);
    p.between(kept_screen);
    p.between(fresh_screen);
    kept.draw(kept_screen, p.room, p.score, p.moves);
    draw_status_line(fresh_screen, p.room, p.score, p.moves);
    EXPECT_EQ(kept_screen.row_cells(1), fresh_screen.row_cells(1));
    EXPECT_EQ(kept_screen.row(), fresh_screen.row());
    EXPECT_EQ(kept_screen.col(), fresh_screen.col());
    EXPECT_EQ(kept_screen.fg(), fresh_screen.fg());
    EXPECT_EQ(kept_screen.bg(), fresh_screen.bg());
    EXPECT_EQ(kept_gone, fresh_gone);
  }
  // The two screens could agree and both be wrong; this checks the kept one against a known name.
  EXPECT_EQ(kept_screen.text_of_row(1).substr(0, 4), " Hut");
}

}  // namespace
}  // namespace qv
