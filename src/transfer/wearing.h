// Ending the worn state of the two wearable objects when they leave the
// hands (dropped, put in, on or through something, let go, left behind).
#pragma once

#include "state/game_state.h"

namespace qv {

// For object 17 or 21, worn or not: the flag goes to 0. Any other object
// is left alone.
void unwear(GameState& s, int i);

}  // namespace qv
