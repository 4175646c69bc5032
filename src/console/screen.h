// The screen model: an 80 x 25 grid of coloured character cells with a
// cursor, written exactly as a text console would be. ScreenRenderer draws
// the game's output events here; the terminal presenter, the browser page
// and the replay tool read it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

// Receives every row that leaves the screen: scrolled off the top or
// erased by a clear (the replay tool's transcript of the rows, a part of
// this renderer, not a listener on the game's output).
class RowSink {
 public:
  virtual void row_gone(const ScreenRow& row) = 0;

 protected:
  ~RowSink() = default;
};

class Screen {
 public:
  Screen();

  // The sink must outlive the screen or be replaced; nullptr sends rows
  // nowhere. A row leaves at every scroll, so this is one call, not a
  // std::function.
  void send_rows_to(RowSink* sink) {
    function_sink_.reset();
    sink_ = sink;
  }
  // The same for a function; an empty one sends rows nowhere.
  void set_row_sink(std::function<void(const ScreenRow&)> sink);

  // Inline, as the editor and the status line set colours for every key
  // and every pass.
  void set_colour(int fg, int bg) {
    fg_ = std::clamp(fg, 0, 15);
    bg_ = std::clamp(bg, 0, 7);
  }
  int fg() const { return fg_; }
  int bg() const { return bg_; }

  // Writes at the cursor in the current colours. A character written in
  // column 80 moves the cursor to column 1 of the next row; moving below
  // row 25 scrolls the screen up by one row.
  void put_char(char c) {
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
  void write(std::string_view text);
  // From column 2 on: c over the cell left of the cursor in the current
  // colours, then a blank in block_fg, block_bg at the cursor, which moves
  // on as put_char's does. A line editor's echo over its block cursor, in
  // one step for every key typed.
  void put_behind_and_block(char c, int block_fg, int block_bg) {
    // Read once into locals: a store through the row's bytes could
    // otherwise be taken to change them, and each read again.
    const int col = col_;
    const auto fg = static_cast<std::uint8_t>(fg_);
    const auto bg = static_cast<std::uint8_t>(bg_);
    const auto block_fg_byte = static_cast<std::uint8_t>(std::clamp(block_fg, 0, 15));
    const auto block_bg_byte = static_cast<std::uint8_t>(std::clamp(block_bg, 0, 7));
    ScreenRow& row = at(row_);
    const auto i = static_cast<std::size_t>(col - 1);
    row.chars[i - 1] = c;
    row.fgs[i - 1] = fg;
    row.bgs[i - 1] = bg;
    row.chars[i] = ' ';
    row.fgs[i] = block_fg_byte;
    row.bgs[i] = block_bg_byte;
    fg_ = block_fg_byte;
    bg_ = block_bg_byte;
    if (col == screen_cols) {
      advance_row();
    } else {
      col_ = col + 1;
    }
  }
  // Cursor to column 1 of the next row, scrolling at the bottom.
  void new_line() { advance_row(); }
  void move_to(int row, int col) {
    row_ = std::clamp(row, 1, screen_rows);
    col_ = std::clamp(col, 1, screen_cols);
  }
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
  const ScreenRow& row_cells(int row) const {
    if (row < 1 || row > screen_rows) refuse_row();
    return at(row);
  }
  std::string text_of_row(int row) const { return row_text(row_cells(row)); }

 private:
  [[noreturn]] static void refuse_row();
  void advance_row() {
    col_ = 1;
    if (row_ < screen_rows) {
      ++row_;
    } else {
      scroll_up();
    }
  }
  void scroll_up();
  void blank(ScreenRow& row) const { blank(row, 0, screen_cols); }
  void blank(ScreenRow& row, std::size_t from, std::size_t n) const;
  // Rows are kept in a ring: scrolling moves where row 1 starts, not the
  // cells.
  ScreenRow& at(int row) { return rows_[ring_index(row)]; }
  const ScreenRow& at(int row) const { return rows_[ring_index(row)]; }
  // Row 1 to 25 from top_ (0 to 24) stays below twice the ring's size: one
  // step back instead of a division, as every character written comes here.
  std::size_t ring_index(int row) const {
    const int i = top_ + row - 1;
    return static_cast<std::size_t>(i < screen_rows ? i : i - screen_rows);
  }

  std::array<ScreenRow, screen_rows> rows_{};
  int top_ = 0;  // where row 1 lies in rows_
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  long bells_ = 0;
  struct FunctionSink final : RowSink {
    explicit FunctionSink(std::function<void(const ScreenRow&)> f) : f(std::move(f)) {}
    void row_gone(const ScreenRow& row) override { f(row); }
    std::function<void(const ScreenRow&)> f;
  };
  // Shared, so that a copy of the screen still points at a live sink.
  std::shared_ptr<FunctionSink> function_sink_;
  RowSink* sink_ = nullptr;
};

}  // namespace qv
