// The keys lying at one place, for the generic key word.
#pragma once

#include "state/game_state.h"

namespace qv {

struct KeysAt {
  int count = 0;   // keys (objects 48, 47, 46) lying directly there
  int object = 0;  // the one key when count is 1, else the generic key
};

KeysAt keys_at(const GameState& s, int location);

}  // namespace qv
