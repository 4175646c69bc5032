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
// makes it, called only for a fault, so that a file without faults builds
// no names at all. It refers to the text or the function, which must
// outlive the call it is handed to.
class ItemLabel {
 public:
  ItemLabel(const char* text) : text_(text) {}
  ItemLabel(const std::string& text) : text_(text.c_str()) {}
  template <std::invocable F>
  ItemLabel(const F& make)
      : make_(&make), call_([](const void* f) { return (*static_cast<const F*>(f))(); }) {}
  std::string text() const { return call_ != nullptr ? call_(make_) : std::string(text_); }

 private:
  const char* text_ = nullptr;
  const void* make_ = nullptr;
  std::string (*call_)(const void*) = nullptr;
};

// Reads items one by one, naming each for the message of a fault.
class ScrambledItemReader {
 public:
  ScrambledItemReader(std::string_view text, const std::string& file) : items_(text), file_(file) {}

  // Inline, as start-up reads thousands of items: a fault leaves through
  // fail(), out of line.
  int number(ItemLabel what) {
    try {
      return items_.read_number();
    } catch (const ItemFault& fault) {
      fail(what.text(), fault.what());
    }
  }
  // A string as the file holds it, scrambled: a view into the text.
  std::string_view stored(ItemLabel what) {
    try {
      return items_.read_string();
    } catch (const ItemFault& fault) {
      fail(what.text(), fault.what());
    }
  }
  // A string unscrambled into `plain`, straight to where it is kept.
  void string_into(ItemLabel what, std::string& plain);
  int count(ItemLabel what, int limit);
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
  void string(std::string_view plain, const std::string& what);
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
