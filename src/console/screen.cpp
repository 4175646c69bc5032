#include "console/screen.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace qv {

std::size_t row_length(const ScreenRow& row) {
  // Eight blanks at a time from the end, then one by one: most rows are
  // short.
  constexpr std::uint64_t eight_blanks = 0x2020202020202020;
  std::size_t n = row.chars.size();
  static_assert(screen_cols % 8 == 0);
  while (n > 0) {
    std::uint64_t word;
    std::memcpy(&word, row.chars.data() + n - 8, 8);
    if (word != eight_blanks) break;
    n -= 8;
  }
  while (n > 0 && row.chars[n - 1] == ' ') --n;
  return n;
}

std::string row_text(const ScreenRow& row) {
  return std::string(row.chars.data(), row_length(row));
}

Screen::Screen() {
  for (ScreenRow& row : rows_) blank(row);
}

void Screen::set_colour(int fg, int bg) {
  fg_ = std::clamp(fg, 0, 15);
  bg_ = std::clamp(bg, 0, 7);
}

void Screen::blank(ScreenRow& row, std::size_t from, std::size_t n) const {
  std::memset(row.chars.data() + from, ' ', n);
  std::memset(row.fgs.data() + from, fg_, n);
  std::memset(row.bgs.data() + from, bg_, n);
}

// As write() of one character, without its runs: typed keys come this way.
void Screen::put_char(char c) {
  ScreenRow& row = at(row_);
  const auto i = static_cast<std::size_t>(col_ - 1);
  row.chars[i] = c;
  row.fgs[i] = static_cast<std::uint8_t>(fg_);
  row.bgs[i] = static_cast<std::uint8_t>(bg_);
  if (col_ == screen_cols) {
    advance_row();
  } else {
    ++col_;
  }
}

// A run at a time: as much of the text as the cursor's row still holds.
// The character written in column 80 moves the cursor on to the next row.
void Screen::write(std::string_view text) {
  while (!text.empty()) {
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

Cell Screen::cell(int row, int col) const {
  if (col < 1 || col > screen_cols) throw std::out_of_range("no such screen column");
  return row_cells(row)[static_cast<std::size_t>(col - 1)];
}

const ScreenRow& Screen::row_cells(int row) const {
  if (row < 1 || row > screen_rows) throw std::out_of_range("no such screen row");
  return at(row);
}

}  // namespace qv
