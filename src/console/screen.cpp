/*
 * Keeps the 80 x 25 grid up to date as text is written, rows scroll and the screen is cleared.
 * Rows sit in a ring whose start moves on a scroll, so a row's place must be looked up again after
 * every advance. A row goes to the sink before its cells are blanked, while its text is still
 * there.
 */
#include "console/screen.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "console/trailing_blanks.h"

namespace qv {

std::size_t row_length(const ScreenRow& row) {
  return trimmed_length(std::string_view(row.chars.data(), row.chars.size()));
}

std::string row_text(const ScreenRow& row) {
  return std::string(row.chars.data(), row_length(row));
}

void Screen::set_row_sink(std::function<void(const ScreenRow&)> sink) {
  if (!sink) {
    function_sink_.reset();
    sink_ = nullptr;
    return;
  }
  // The shared pointer owns the wrapper; sink_ only points into it, so both change together.
  function_sink_ = std::make_shared<FunctionSink>(std::move(sink));
  sink_ = function_sink_.get();
}

Screen::Screen() {
  for (ScreenRow& row : rows_) blank(row);
}

void Screen::blank(ScreenRow& row, std::size_t from, std::size_t n) const {
  std::memset(row.chars.data() + from, ' ', n);
  std::memset(row.fgs.data() + from, fg_, n);
  std::memset(row.bgs.data() + from, bg_, n);
}

// A run at a time: as much of the text as the cursor's row still holds.
// The character written in column 80 moves the cursor on to the next row.
void Screen::write(std::string_view text) {
  if (text.size() == 1) {
    put_char(text.front());  // the prompt's ">": no copies to call for
    return;
  }
  while (!text.empty()) {
    // At column 78 the room is 3: five characters put three here, advance the row, and the next
    // pass writes two from column 1.
    const auto room = static_cast<std::size_t>(screen_cols - col_ + 1);
    const std::size_t n = std::min(room, text.size());
    ScreenRow& row = at(row_);
    const auto from = static_cast<std::size_t>(col_ - 1);
    std::memcpy(row.chars.data() + from, text.data(), n);
    std::memset(row.fgs.data() + from, fg_, n);
    std::memset(row.bgs.data() + from, bg_, n);
    text.remove_prefix(n);
    if (n == room) {
      advance_row();
    } else {
      col_ += static_cast<int>(n);
    }
  }
}

void Screen::scroll_up() {
  ScreenRow& leaving = at(1);
  if (sink_ != nullptr) sink_->row_gone(leaving);
  blank(leaving);  // it comes back as row 25
  // The old row 1 is now the last in the ring; from 24 the start wraps to 0.
  top_ = top_ + 1 < screen_rows ? top_ + 1 : 0;
}

void Screen::clear() {
  for (int r = 1; r <= screen_rows; ++r) {
    if (sink_ != nullptr) sink_->row_gone(at(r));
  }
  // Only after the sink has had every row, top to bottom; the blanks take the current colours.
  for (ScreenRow& row : rows_) blank(row);
  top_ = 0;
  row_ = 1;
  col_ = 1;
}

void Screen::retire_row(int row) {
  if (sink_ != nullptr) sink_->row_gone(row_cells(row));
}

Cell Screen::cell(int row, int col) const {
  if (col < 1 || col > screen_cols) throw std::out_of_range("no such screen column");
  // Columns count from 1, the arrays from 0; row_cells checks the row.
  return row_cells(row)[static_cast<std::size_t>(col - 1)];
}

void Screen::refuse_row() {
  throw std::out_of_range("no such screen row");
}

}  // namespace qv
