// Reading a text file of items, as Word.Fil and the saved games are: items
// separated by commas or line ends, strings between double quotes, numbers
// as 16-bit decimal integers. Blanks around an item and empty lines between
// items are skipped; an empty item between two commas is a fault.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace qv {

// What was wrong with the item being read, e.g. "expected a number, found
// end of file". Callers add which file and which item it was.
class ItemFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : next_(text.data()), end_(next_ + text.size()) {}

  // Each reads the next item and the separator after it; they throw
  // ItemFault when the item is missing or has the wrong form.
  num read_number();
  // Without its quotes; it points into the text being read.
  std::string_view read_string();
  // Whether only blanks and line ends are left.
  bool at_end_of_items();

  // The line (from 1) the last item started on, or where reading stopped.
  int line() const { return line_; }
  // How many items have been started, counting the one being read.
  int item() const { return item_; }

 private:
  void skip_blanks();
  void skip_blanks_and_line_ends();
  // Most items start at once or after one CR LF, and end at once with a
  // comma or a line end: only blanks take the longer ways, out of line.
  void begin_item() {
    ++item_;
    if (next_ != end_ && static_cast<unsigned char>(*next_) > ' ') return;
    if (end_ - next_ > 2 && next_[0] == '\r' && next_[1] == '\n' &&
        static_cast<unsigned char>(next_[2]) > ' ') {
      next_ += 2;
      ++line_;
      return;
    }
    skip_blanks_and_line_ends();
  }
  // The raw text from here to the next comma, line end or the end.
  std::string_view raw_item() const;
  // The number at the start of an item, or the fault it holds.
  num checked_number();
  void finish_item() {
    if (next_ != end_) {
      if (*next_ == ',') {
        ++next_;
        return;
      }
      if (*next_ == '\r' || *next_ == '\n') return;  // counted by the next begin_item()
    }
    finish_after_blanks();
  }
  void finish_after_blanks();
  bool at_end() const { return next_ == end_; }
  char peek() const { return *next_; }
  [[noreturn]] void fault(const std::string& expected, const std::string& found) const;

  const char* next_;
  const char* end_;
  int line_ = 1;
  int item_ = 0;
};

// A short, printable rendering of raw file text for a message: quoted,
// control and 8-bit bytes as \xNN, cut after 20 characters.
std::string show_raw(std::string_view raw);

}  // namespace qv
