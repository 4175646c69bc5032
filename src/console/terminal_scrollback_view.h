// Paging back through the scrollback at the command prompt: PageUp goes a
// page further back, PageDown a page nearer, and any other key (or
// PageDown past the newest page) goes back to the live screen. While it
// pages, the terminal shows the page in the model's place, with a note on
// the status row.
#pragma once

#include <cstddef>
#include <string>

#include "console/keyboard.h"
#include "console/terminal_scrollback.h"
#include "console/terminal_view.h"

namespace qv {

class ScrollbackView {
 public:
  explicit ScrollbackView(const Scrollback& said) : said_(said) {}

  // Whether the key was for the paging (and so is not the game's), with
  // `rows` rows of text to a page.
  bool take(const Key& key, int rows);
  bool scrolled() const { return back_ > 0; }
  void leave() { back_ = 0; }

  // The page shown: the note on row 1, `rows` rows of text at the foot.
  ScreenPage page(int rows) const;
  // The note, for the rows from `first` to `last` (from 1) of `count`.
  static std::string note(std::size_t first, std::size_t last, std::size_t count);

 private:
  std::size_t furthest_back(int rows) const;

  const Scrollback& said_;
  std::size_t back_ = 0;  // how many rows the page ends above the newest
};

}  // namespace qv
