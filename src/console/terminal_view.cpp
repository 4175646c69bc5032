/*
 * Copies the screen model into a page and lists the row numbers that a terminal of a given height
 * shows. A height below the model's costs exactly one row, however small the height is.
 */
#include "console/terminal_view.h"

#include <algorithm>

#include "console/screen_renderer.h"

namespace qv {
namespace {

constexpr int status_row = 1;
constexpr int first_text_row = 2;

bool blank(const ScreenRow& row) {
  // A row without characters but with a coloured background is still not blank.
  return row_length(row) == 0 &&
         std::all_of(row.bgs.begin(), row.bgs.end(), [](std::uint8_t bg) { return bg == 0; });
}

bool holds_status_bar(const ScreenRow& row) {
  return row.bgs[0] == colours::status_fill_bg;
}

// The row to leave out of a terminal one row short.
int row_left_out(const ScreenPage& page, int cursor_row) {
  if (cursor_row != screen_rows && blank(page[screen_rows - 1])) return screen_rows;
  // With text on row 25, a status bar on row 1 and the cursor on row 2, this test fails and row 1
  // goes.
  if (cursor_row != first_text_row && holds_status_bar(page[status_row - 1])) {
    return first_text_row;
  }
  return status_row;
}

}  // namespace

ScreenPage page_of(const Screen& screen) {
  ScreenPage page;
  for (int r = 1; r <= screen_rows; ++r)
    page[static_cast<std::size_t>(r - 1)] = screen.row_cells(r);
  return page;
}

ShownRows shown_rows(const ScreenPage& page, int cursor_row, int height) {
  // Rows count from 1, so 0 leaves nothing out.
  const int left_out = height < screen_rows ? row_left_out(page, cursor_row) : 0;
  ShownRows shown;
  for (int r = 1; r <= screen_rows; ++r) {
    if (r != left_out) shown.rows[static_cast<std::size_t>(shown.count++)] = r;
  }
  return shown;
}

}  // namespace qv
