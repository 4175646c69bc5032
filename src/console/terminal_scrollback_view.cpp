/*
 * Pages back through the rows the scrollback keeps. take() handles the keys and moves back_, the
 * number of newest rows left out below the page; page() builds the note and the window of rows
 * from it. Both take the count of text rows the caller shows, so that steps match the page.
 */
#include "console/terminal_scrollback_view.h"

#include <algorithm>

#include "console/screen_renderer.h"

namespace qv {
namespace {

// A page keeps one row of the one before, so the reading runs on.
std::size_t step(int rows) {
  return static_cast<std::size_t>(std::max(1, rows - 1));
}

void fill(ScreenRow& row, int fg, int bg) {
  row.chars.fill(' ');
  row.fgs.fill(static_cast<std::uint8_t>(fg));
  row.bgs.fill(static_cast<std::uint8_t>(bg));
}

// The note on the status row, in the status bar's colours.
ScreenRow note_row(const std::string& note) {
  ScreenRow row;
  fill(row, colours::status_fill_fg, colours::status_fill_bg);
  const std::size_t count = std::min(note.size(), row.chars.size() - 1);
  std::copy_n(note.begin(), count, row.chars.begin() + 1);
  std::fill_n(row.fgs.begin() + 1, count, static_cast<std::uint8_t>(colours::status_fg));
  return row;
}

}  // namespace

// The limit puts the oldest row at the top of a full page: 100 rows kept and 24 shown give 76. It
// is 0 when everything fits.
std::size_t ScrollbackView::furthest_back(int rows) const {
  const std::size_t count = said_.row_count();
  const auto page = static_cast<std::size_t>(std::max(1, rows));
  return count > page ? count - page : 0;
}

bool ScrollbackView::take(const Key& key, int rows) {
  const bool up = key.is(key_page_up);
  const bool down = key.is(key_page_down);
  if (!scrolled()) {
    if (!said_.at_command_prompt() || !(up || down)) return false;
    // PageDown on the live screen, or PageUp with nothing earlier, does
    // nothing.
    if (up) back_ = std::min(step(rows), furthest_back(rows));
    return true;
  }
  if (up) {
    back_ = std::min(back_ + step(rows), furthest_back(rows));
  } else if (down) {
    // The sizes are unsigned, so the step is capped at back_ to stop at 0.
    back_ -= std::min(back_, step(rows));
  } else {
    // The key that leaves is used up too, so it never reaches the game.
    leave();
  }
  return true;
}

std::string ScrollbackView::note(std::size_t first, std::size_t last, std::size_t count) {
  return "Looking back: lines " + std::to_string(first) + "-" + std::to_string(last) + " of " +
         std::to_string(count) + ". PageUp/PageDown; other keys return.";
}

ScreenPage ScrollbackView::page(int rows) const {
  ScreenPage page;
  for (ScreenRow& row : page) fill(row, colours::text_fg, colours::text_bg);
  const std::size_t count = said_.row_count();
  const auto shown = static_cast<std::size_t>(std::clamp(rows, 0, screen_rows - 1));
  const std::size_t end = count - std::min(count, back_);
  const std::size_t first = end - std::min(end, shown);
  page[0] = note_row(note(first + 1, end, count));
  // The rows sit against the bottom; a short history leaves blanks under the note.
  const std::size_t top = screen_rows - (end - first);
  for (std::size_t n = first; n < end; ++n) page[top + n - first] = said_.row(n);
  return page;
}

}  // namespace qv
