// The objects that hold other objects, and their contents totals.
#pragma once

#include "state/game_state.h"

namespace qv {

// The location code of whatever lies inside or on `holder` (500 for the
// knapsack, ..., 507 for the altar, 1000 for object 54); 0 for an object
// that holds nothing.
int holder_code(int holder);

// The number and the summed size of the objects whose location is `code`.
int count_at(const GameState& s, int code);
int load_at(const GameState& s, int code);

// Sets container_count and container_load of `holder` to what lies inside
// or on it. Object 54 keeps its own tally: its code is shared with every
// object out of play.
void recount_contents(GameState& s, int holder);

}  // namespace qv
