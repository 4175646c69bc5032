// The dial and its door: the combination drawn at start, the dial spun to
// a random number, and turned to a number (the form "turn x to y" is
// transfer/turning.cpp).
#pragma once

#include "core/game.h"
#include "parser/typed_number.h"

namespace qv {

// A new game's combination, and a setting that is not it.
void draw_dial(Game& g);
// The dial spins to a random number other than the combination.
void spin_dial(Game& g);
// The dial, at hand, turned to the number typed: the combination unlocks
// its door, any other number locks and shuts it.
Next turn_dial(Game& g, const TypedNumber& v);

}  // namespace qv
