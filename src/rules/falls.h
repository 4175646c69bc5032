// Where a jump from a high room ends: the world's text for the fall.
#pragma once

namespace qv {

// The text of a fatal jump in `room`: from a pan of the Balance, into the
// chasm, or from any other high place.
int fall_text(int room);

}  // namespace qv
