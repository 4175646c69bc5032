// The console's colours on terminals that cannot show them exactly.
#pragma once

#include "console/palette.h"

namespace qv {

// The colour of the xterm 256-colour set (its 6 x 6 x 6 cube, 16..231, and
// its grey ramp, 232..255) nearest to `c`. The first sixteen are left out:
// every terminal theme paints them its own way.
int nearest_of_256(const Rgb& c);

// The colour as one number of 24 bits, 0xRRGGBB, as direct-colour
// terminals take it.
inline int direct_colour(const Rgb& c) {
  return (c.red << 16) | (c.green << 8) | c.blue;
}

// A foreground and background in a terminal's own numbering (0 black,
// 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white; 8 to 15
// the bright forms, which an eight-colour terminal shows in bold).
struct AnsiPair {
  int fg = 7;
  int bg = 0;
};

// How a terminal of eight or sixteen colours shows the console's pair (fg
// 0..15 on bg 0..7). Most colours have a namesake there; the pairs that
// would read badly in that terminal's own palette are shown as others.
AnsiPair ansi_pair(int fg, int bg);

}  // namespace qv
