#include "console/colour_match.h"

#include <array>
#include <cstddef>
#include <cstdlib>

namespace qv {
namespace {

// The console's colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey) in a terminal's own.
constexpr std::array<int, 8> ansi_of_console{0, 4, 2, 6, 1, 5, 3, 7};
constexpr int bright = 8;

int ansi_colour(int console_colour) {
  return ansi_of_console[static_cast<std::size_t>(console_colour & 7)] +
         (console_colour >= bright ? bright : 0);
}

// The pairs a terminal's own palette (xterm's and the Linux console's are
// the usual ones) shows too dark: light blue on black, and the status bar,
// whose brown is the terminal's yellow (yellow on yellow) or a brown too
// dark for black text. Each is shown as a pair that keeps 4.5:1 there.
struct Substitute {
  int fg, bg;      // the console's pair
  AnsiPair shown;  // the terminal's
};
constexpr int console_light_blue = 9, console_yellow = 14, console_brown = 6, console_black = 0;
constexpr int ansi_blue = 4, ansi_bright_white = 15, ansi_bright_yellow = 11;
constexpr std::array<Substitute, 3> substitutes{{
    {console_light_blue, console_black, {ansi_bright_white, 0}},
    {console_yellow, console_brown, {ansi_bright_yellow, ansi_blue}},
    // The bar's blank fill, in the bar's own colours.
    {console_black, console_brown, {ansi_bright_yellow, ansi_blue}},
}};

constexpr std::array<int, 6> cube_levels{0, 95, 135, 175, 215, 255};
constexpr int cube_first = 16;
constexpr int grey_first = 232;
constexpr int grey_count = 24;

int nearest_level(int v) {
  int best = 0;
  for (int i = 1; i < 6; ++i) {
    if (std::abs(cube_levels[i] - v) < std::abs(cube_levels[best] - v)) best = i;
  }
  return best;
}

int distance(const Rgb& c, int r, int g, int b) {
  const int dr = c.red - r, dg = c.green - g, db = c.blue - b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

AnsiPair ansi_pair(int fg, int bg) {
  for (const Substitute& s : substitutes) {
    if (s.fg == fg && s.bg == bg) return s.shown;
  }
  return {ansi_colour(fg), ansi_colour(bg & 7)};
}

int nearest_of_256(const Rgb& c) {
  const int r = nearest_level(c.red), g = nearest_level(c.green), b = nearest_level(c.blue);
  int best = cube_first + 36 * r + 6 * g + b;
  int best_distance = distance(c, cube_levels[r], cube_levels[g], cube_levels[b]);
  for (int i = 0; i < grey_count; ++i) {
    const int level = 8 + 10 * i;
    // For (100, 100, 100) the cube gives 59 at distance 75, and grey level 98 wins as 241 at
    // distance 12. The strict test keeps the cube colour on a tie.
    if (const int d = distance(c, level, level, level); d < best_distance) {
      best = grey_first + i;
      best_distance = d;
    }
  }
  return best;
}

}  // namespace qv
