// Moving every object at one location to another at once.
#pragma once

#include "state/game_state.h"

namespace qv {

// Moves everything lying at location `from` to location `to`.
inline void move_all(GameState& s, int from, int to) {
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) == from) s.location(i) = static_cast<num>(to);
  }
}

}  // namespace qv
