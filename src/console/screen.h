// The screen model: an 80 x 25 grid of coloured character cells with a
// cursor, written exactly as a text console would be. ScreenRenderer draws
// the game's output events here; the terminal presenter, the browser page
// and the replay tool read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

struct Cell {
  char ch = ' ';
  std::uint8_t fg = 7;  // 0..15
  std::uint8_t bg = 0;  // 0..7
  bool operator==(const Cell&) const = default;
};

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

// One row, kept as three arrays (characters, foregrounds, backgrounds) so
// that writing a run of text is a copy and two fills, and a row's text is
// its characters as they stand.
struct ScreenRow {
  std::array<char, screen_cols> chars;
  std::array<std::uint8_t, screen_cols> fgs;
  std::array<std::uint8_t, screen_cols> bgs;

  // The cell in column c + 1.
  Cell operator[](std::size_t c) const { return Cell{chars[c], fgs[c], bgs[c]}; }
  static constexpr std::size_t size() { return screen_cols; }

  // The cells from column 1 to 80, each made up as it is reached.
  class Cells {
   public:
    using value_type = Cell;
    using difference_type = std::ptrdiff_t;
    Cells(const ScreenRow* row, std::size_t c) : row_(row), c_(c) {}
    Cell operator*() const { return (*row_)[c_]; }
    Cells& operator++() {
      ++c_;
      return *this;
    }
    bool operator==(const Cells&) const = default;

   private:
    const ScreenRow* row_;
    std::size_t c_;
  };
  bool operator==(const ScreenRow&) const = default;

  Cells begin() const { return {this, 0}; }
  Cells end() const { return {this, size()}; }
};

// How many characters of a row are left when its trailing blanks go.
std::size_t row_length(const ScreenRow& row);
// Text of a row with its trailing blanks removed.
std::string row_text(const ScreenRow& row);

class Screen {
 public:
  // Receives every row that leaves the screen: scrolled off the top or
  // erased by a clear (the replay tool's transcript of the rows, a part of
  // this renderer, not a listener on the game's output).
  using RowSink = std::function<void(const ScreenRow&)>;

  Screen();

  void set_row_sink(RowSink sink) { sink_ = std::move(sink); }

  void set_colour(int fg, int bg);
  int fg() const { return fg_; }
  int bg() const { return bg_; }

  // Writes at the cursor in the current colours. A character written in
  // column 80 moves the cursor to column 1 of the next row; moving below
  // row 25 scrolls the screen up by one row.
  void put_char(char c);
  void write(std::string_view text);
  // Cursor to column 1 of the next row, scrolling at the bottom.
  void new_line();
  void move_to(int row, int col);
  int row() const { return row_; }
  int col() const { return col_; }

  // Blanks every cell in the current background; cursor to row 1, column 1.
  void clear();
  // Sends a row to the sink because it is about to be written over whole
  // (the status line over text that scrolled up into row 1).
  void retire_row(int row);
  // Puts back a row's cells as they were, cursor and colours untouched.
  void restore_row(int row, const ScreenRow& cells) { at(row) = cells; }
  void bell() { ++bells_; }
  long bells() const { return bells_; }

  Cell cell(int row, int col) const;
  const ScreenRow& row_cells(int row) const;
  std::string text_of_row(int row) const { return row_text(row_cells(row)); }

 private:
  void advance_row();
  void scroll_up();
  void blank(ScreenRow& row) const { blank(row, 0, screen_cols); }
  void blank(ScreenRow& row, std::size_t from, std::size_t n) const;
  // Rows are kept in a ring: scrolling moves where row 1 starts, not the
  // cells.
  ScreenRow& at(int row) { return rows_[static_cast<std::size_t>((top_ + row - 1) % screen_rows)]; }
  const ScreenRow& at(int row) const {
    return rows_[static_cast<std::size_t>((top_ + row - 1) % screen_rows)];
  }

  std::array<ScreenRow, screen_rows> rows_{};
  int top_ = 0;  // where row 1 lies in rows_
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  long bells_ = 0;
  RowSink sink_;
};

}  // namespace qv
