#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(Screen, WrapsAtColumn80AndScrollsPastRow25) {
  Screen screen;
  std::vector<std::string> gone;
  screen.set_row_sink([&](const ScreenRow& r) { gone.push_back(row_text(r)); });
  screen.write("first");
  screen.move_to(25, 79);
  screen.write("ab");  // "b" lands in column 80: the cursor wraps and scrolls
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.col(), 1);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0], "first");
  EXPECT_EQ(screen.text_of_row(24).substr(78), "ab");
}

TEST(Screen, ClearSendsEveryRowAndHomesTheCursor) {
  Screen screen;
  int rows = 0;
  screen.set_row_sink([&](const ScreenRow&) { ++rows; });
  screen.set_colour(3, 0);
  screen.write("x");
  screen.clear();
  EXPECT_EQ(rows, 25);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 1);
  EXPECT_EQ(screen.text_of_row(1), "");
}

}  // namespace
}  // namespace qv
