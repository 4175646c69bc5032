// Where an object is, seen from the player: held, or lying here.
#pragma once

#include "state/game_state.h"

namespace qv {

inline bool is_held(const GameState& s, int i) {
  return s.location(i) == loc::carried;
}
inline bool is_present(const GameState& s, int i) {
  return is_held(s, i) || s.location(i) == s.current_room;
}
inline bool is_here(const GameState& s, int i) {
  return s.location(i) == s.current_room;
}

}  // namespace qv
