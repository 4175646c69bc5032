// The Balance: its two pans (rooms 130 to 132 and 133 to 135), the weight
// lying on each, the ways onto the Debit pan that count what is carried,
// the fatal and the tipping crossings, and the things that slide together.
#pragma once

#include <optional>

#include "core/game.h"
#include "rules/barring.h"

namespace qv {

// True in the rooms of the two pans.
bool in_balance_rooms(int room);
// After a take on a pan: its weight leaves that pan's tally.
void balance_take(GameState& s, int i);
// After a drop on a pan: its weight joins that pan's tally.
void balance_drop(GameState& s, int i);

// Whatever lies in the other rooms of a pan slides to the room the player
// stands in.
void gather_balance_group(GameState& s);

// The Balance's rules for a move: what it comes to when one of them stops
// it, or nothing.
std::optional<Next> balance_bars(Game& g, const TriedMove& move);

// After a move: the pans send a player elsewhere than the exit says, by
// weight.
void weigh_arrival(Game& g);

}  // namespace qv
