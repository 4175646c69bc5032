// The door buttons: the door button (object 45) and the wall button of room
// 89 swap which of the doors 19/90 and 20/58 is locked.
#pragma once

#include "state/game_state.h"

namespace qv {

// True when pressing `object` here works the door buttons.
bool is_door_button(const GameState& s, int object);
// Exactly one of the two doors is unlocked: a press swaps them, and the one
// that locks is also shut.
void swap_button_doors(GameState& s);

}  // namespace qv
