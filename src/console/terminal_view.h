// Which rows of the 80 x 25 screen model a terminal shows. One with room
// for them all shows them all; one a row short (80 x 24, the usual size
// of a terminal window) leaves out the row the player loses least by.
#pragma once

#include <array>

#include "console/screen.h"

namespace qv {

// The model's rows as they stand, or another page laid out the same way.
using ScreenPage = std::array<ScreenRow, screen_rows>;

ScreenPage page_of(const Screen& screen);

// The fewest rows the game is played in; a terminal with fewer shows the
// size notice.
inline constexpr int fewest_terminal_rows = screen_rows - 1;

// The model's row numbers (from 1), top to bottom, as a terminal of
// `height` rows shows them.
struct ShownRows {
  std::array<int, screen_rows> rows{};
  int count = 0;
};

// Every row where the terminal has 25 or more. With 24, the cursor's row
// is always shown, and the row left out is the first that fits of: row 25
// while it is blank (the text has not reached it), row 2 while row 1 holds
// the status bar (the status bar stays on top and the oldest text goes a
// line early), else row 1.
ShownRows shown_rows(const ScreenPage& page, int cursor_row, int height);

}  // namespace qv
