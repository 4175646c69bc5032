// The player's running totals and the balance rooms' tallies, kept in step
// with the object table whenever something comes into or leaves the hands.
#pragma once

#include "state/game_state.h"

namespace qv {

// Object i has come into the player's hands: count, score and weight go up.
void account_pick_up(GameState& s, int i);
// Object i has left the player's hands: count, score and weight go down.
void account_release(GameState& s, int i);

// True in the rooms of the two balances (130..132 and 133..135).
bool in_balance_rooms(int room);
// After a take in a balance room: its weight leaves that side's tally.
void balance_take(GameState& s, int i);
// After a drop in a balance room: its weight joins that side's tally.
void balance_drop(GameState& s, int i);

}  // namespace qv
