// The item files the world's words are kept in (Word.Fil, Detail.Fil):
// numbers, and strings scrambled between double quotes, read with a name
// for every item so that a fault says where it is, and written one group
// of items to a line.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "data/data_error.h"
#include "data/item_reader.h"

namespace qv {

// What an item is, for the message of a fault: a text, or a function that
// makes it, so that a file without faults builds no names at all.
inline std::string item_label(const std::string& what) {
  return what;
}
template <std::invocable F>
std::string item_label(const F& what) {
  return what();
}

// Reads items one by one, naming each for the message of a fault.
class ScrambledItemReader {
 public:
  ScrambledItemReader(std::string_view text, const std::string& file) : items_(text), file_(file) {}

  template <typename Label>
  int number(const Label& what) {
    return guarded(what, [&] { return static_cast<int>(items_.read_number()); });
  }
  template <typename Label>
  std::string string(const Label& what) {
    return guarded(what, [&] { return read_scrambled_string(); });
  }
  template <typename Label>
  int count(const Label& what, int limit) {
    const int n = number(what);
    if (n < 0 || n > limit) {
      fail(item_label(what), std::to_string(n) + " is outside 0.." + std::to_string(limit));
    }
    return n;
  }
  bool at_end() { return items_.at_end_of_items(); }

  // Where the last item started: its line and its number among the items.
  struct Place {
    int line = 0;
    int item = 0;
  };
  Place place() const { return {items_.line(), items_.item()}; }

  [[noreturn]] void fail(const std::string& what, const std::string& why) const {
    fail_at(place(), what, why);
  }
  [[noreturn]] void fail_at(Place at, const std::string& what, const std::string& why) const;

 private:
  template <typename Label, typename F>
  auto guarded(const Label& what, F read) -> decltype(read()) {
    try {
      return read();
    } catch (const ItemFault& fault) {
      fail(item_label(what), fault.what());
    }
  }
  std::string read_scrambled_string();

  ItemReader items_;
  const std::string& file_;
};

// Writes items, every string scrambled and quoted, CR LF line ends; a
// fault throws DataError naming `file`.
class ScrambledItemWriter {
 public:
  explicit ScrambledItemWriter(std::string file) : file_(std::move(file)) {}

  // Throws for a string whose scrambled form could not be read back (see
  // word_survives_scrambling).
  void string(const std::string& plain, const std::string& what);
  // Throws for a number that does not fit 16 bits.
  void number(int n);
  void end_line();
  std::string text() && { return std::move(out_); }

 private:
  void separate();

  std::string file_;
  std::string out_;
  bool fresh_line_ = true;
};

}  // namespace qv
