// Which of the model's rows a terminal one row short shows.
#include "console/terminal_view.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "console/status_line.h"

namespace qv {
namespace {

struct ViewCase {
  const char* what;
  int height;
  int cursor_row;
  bool status_on_top;  // else row 1 holds text that scrolled into it
  bool text_on_last_row;
  int left_out;  // 0 for none
};

// A model with text on rows 2..24 (and 25 if asked), the status bar or
// text on row 1.
ScreenPage model(const ViewCase& c) {
  Screen screen;
  screen.set_colour(3, 0);
  screen.move_to(2, 1);
  for (int r = 2; r < screen_rows; ++r) {
    screen.write("row " + std::to_string(r));
    screen.new_line();
  }
  if (c.text_on_last_row) screen.write("row 25");
  if (c.status_on_top) {
    draw_status_line(screen, "The Front Drive", 0, 0);
  } else {
    screen.move_to(1, 1);
    screen.write("row 1");
  }
  return page_of(screen);
}

TEST(TerminalView, LeavesOutTheRowThePlayerLosesLeast) {
  const ViewCase cases[] = {
      {"room for all", 25, 25, true, true, 0},
      {"more than room", 40, 25, false, true, 0},
      {"text not yet at the foot", 24, 24, true, false, 25},
      {"text not yet at the foot, no status", 24, 24, false, false, 25},
      {"the cursor at the foot", 24, 25, true, false, 2},
      {"text at the foot", 24, 24, true, true, 2},
      {"status scrolled away", 24, 25, false, true, 1},
      {"the cursor under the status bar", 24, 2, true, true, 1},
  };
  for (const ViewCase& c : cases) {
    const ShownRows shown = shown_rows(model(c), c.cursor_row, c.height);
    ASSERT_EQ(shown.count, c.left_out == 0 ? screen_rows : screen_rows - 1) << c.what;
    int expected = 1;
    for (int i = 0; i < shown.count; ++i, ++expected) {
      if (expected == c.left_out) ++expected;
      EXPECT_EQ(shown.rows[static_cast<std::size_t>(i)], expected) << c.what << ", row " << i;
    }
  }
}

}  // namespace
}  // namespace qv
