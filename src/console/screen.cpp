#include "console/screen.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

std::size_t row_length(const ScreenRow& row) {
  std::size_t n = row.size();
  while (n > 0 && row[n - 1].ch == ' ') --n;
  return n;
}

std::string row_text(const ScreenRow& row) {
  const std::size_t n = row_length(row);
  std::string text(n, ' ');
  for (std::size_t i = 0; i < n; ++i) text[i] = row[i].ch;
  return text;
}

Screen::Screen() {
  for (ScreenRow& row : rows_) blank(row);
}

void Screen::set_colour(int fg, int bg) {
  fg_ = std::clamp(fg, 0, 15);
  bg_ = std::clamp(bg, 0, 7);
}

void Screen::blank(ScreenRow& row) const {
  row.fill(Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)});
}

void Screen::put_char(char c) {
  write(std::string_view(&c, 1));
}

// A run at a time: as much of the text as the cursor's row still holds.
// The character written in column 80 moves the cursor on to the next row.
void Screen::write(std::string_view text) {
  const auto fg = static_cast<std::uint8_t>(fg_);
  const auto bg = static_cast<std::uint8_t>(bg_);
  while (!text.empty()) {
    const auto room = static_cast<std::size_t>(screen_cols - col_ + 1);
    const std::size_t n = std::min(room, text.size());
    Cell* cell = at(row_).data() + (col_ - 1);
    for (std::size_t i = 0; i < n; ++i) cell[i] = Cell{text[i], fg, bg};
    text.remove_prefix(n);
    if (n == room) {
      advance_row();
    } else {
      col_ += static_cast<int>(n);
    }
  }
}

void Screen::new_line() {
  advance_row();
}

void Screen::advance_row() {
  col_ = 1;
  if (row_ < screen_rows) {
    ++row_;
  } else {
    scroll_up();
  }
}

void Screen::scroll_up() {
  ScreenRow& leaving = at(1);
  if (sink_) sink_(leaving);
  blank(leaving);  // it comes back as row 25
  top_ = (top_ + 1) % screen_rows;
}

void Screen::move_to(int row, int col) {
  row_ = std::clamp(row, 1, screen_rows);
  col_ = std::clamp(col, 1, screen_cols);
}

void Screen::clear() {
  for (int r = 1; r <= screen_rows; ++r) {
    if (sink_) sink_(at(r));
  }
  for (ScreenRow& row : rows_) blank(row);
  top_ = 0;
  row_ = 1;
  col_ = 1;
}

void Screen::retire_row(int row) {
  if (sink_) sink_(row_cells(row));
}

const Cell& Screen::cell(int row, int col) const {
  return row_cells(row).at(static_cast<std::size_t>(col - 1));
}

const ScreenRow& Screen::row_cells(int row) const {
  if (row < 1 || row > screen_rows) throw std::out_of_range("no such screen row");
  return at(row);
}

}  // namespace qv
