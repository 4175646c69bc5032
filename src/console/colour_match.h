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

}  // namespace qv
