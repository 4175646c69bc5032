/*
 * Snaps each channel to the nearest cube level on its own, then lets the grey ramp compete with
 * that cube colour by squared distance.
 */
#include "console/colour_match.h"

#include <array>
#include <cstdlib>

namespace qv {
namespace {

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
