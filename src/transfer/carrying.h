// The two steps every take from the floor and every drop goes through.
#pragma once

#include <string>

#include "core/replies.h"
#include "state/game_state.h"

namespace qv {

// Object i is picked up from the floor of the current room: it is carried,
// the totals and the balance tallies follow, and taking the piano closes
// the hatch.
void take_step(GameState& s, int i);

// Object i leaves the hands: it lands at the room's landing location, the
// totals and tallies follow, and it stops being worn.
void put_down(GameState& s, int i);

// Dropping: put_down, and the piano dropped in room 112 opens the hatch.
void drop_step(GameState& s, int i);

// Where something put down in the current room ends up: the room's landing
// location, or the room itself when the data gives 0 (which would leave the
// object "carried" behind the totals' back).
int landing_spot(const GameState& s);

// True when object i would keep the player within the carrying limit.
bool can_carry(const GameState& s, int i);

// replies::plummets beside the chasm, replies::dropped elsewhere.
replies::Reply<0> drop_message(const GameState& s);

}  // namespace qv
