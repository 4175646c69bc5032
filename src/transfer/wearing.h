// Ending the worn state of the two wearable objects when they leave the
// hands (dropped, put in, on or through something, let go, left behind).
#pragma once

#include "state/game_state.h"

namespace qv {

// The plain names of the wearable objects have these lengths, so cutting the
// name back removes " (being worn)".
inline constexpr int knapsack_name_length = 10;
inline constexpr int garment_name_length = 9;

// For object 17 or 21, worn or not: the flag goes to 0 and the name is cut
// back to its plain length. Any other object is left alone.
void unwear(GameState& s, int i);

}  // namespace qv
