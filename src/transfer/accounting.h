// The player's running totals and the balance rooms' tallies, kept in step
// with the object table whenever something comes into or leaves the hands.
#pragma once

#include "state/game_state.h"

namespace qv {

// Object i has come into the player's hands: count, score and weight go up.
void account_pick_up(GameState& s, int i);
// Object i has left the player's hands: count, score and weight go down.
void account_release(GameState& s, int i);

}  // namespace qv
