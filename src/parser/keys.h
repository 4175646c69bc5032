#pragma once

#include "state/game_state.h"

namespace qv {

// Counts the keys (objects 48, 47, 46) lying directly at `location` into
// keys_found; one key found becomes object_number, several make it the
// generic key, none leave it as it was.
void count_keys(GameState& s, int location);

}  // namespace qv
