#include "console/screen.h"

#include <algorithm>

namespace qv {

std::string row_text(const ScreenRow& row) {
  std::string text;
  text.reserve(screen_cols);
  for (const Cell& c : row) text.push_back(c.ch);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Screen::Screen() {
  cells_.fill(blank_row());
}

void Screen::set_colour(int fg, int bg) {
  fg_ = std::clamp(fg, 0, 15);
  bg_ = std::clamp(bg, 0, 7);
}

ScreenRow Screen::blank_row() const {
  ScreenRow row;
  row.fill(Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)});
  return row;
}

void Screen::put_char(char c) {
  Cell& cell = cells_[row_ - 1][col_ - 1];
  cell.ch = c;
  cell.fg = static_cast<std::uint8_t>(fg_);
  cell.bg = static_cast<std::uint8_t>(bg_);
  if (col_ < screen_cols) {
    ++col_;
  } else {
    advance_row();
  }
}

void Screen::write(std::string_view text) {
  for (char c : text) put_char(c);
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
  if (sink_) sink_(cells_[0]);
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back() = blank_row();
}

void Screen::move_to(int row, int col) {
  row_ = std::clamp(row, 1, screen_rows);
  col_ = std::clamp(col, 1, screen_cols);
}

void Screen::clear() {
  if (sink_) {
    for (const ScreenRow& r : cells_) sink_(r);
  }
  cells_.fill(blank_row());
  row_ = 1;
  col_ = 1;
}

void Screen::retire_row(int row) {
  if (sink_) sink_(row_cells(row));
}

const Cell& Screen::cell(int row, int col) const {
  return row_cells(row).at(col - 1);
}

const ScreenRow& Screen::row_cells(int row) const {
  return cells_.at(row - 1);
}

}  // namespace qv
