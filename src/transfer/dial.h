// The dial and its door: the combination drawn at start, the dial spun to
// a random number, and turned to a number (turn_to, in transfer/forms.h).
#pragma once

#include "core/game.h"

namespace qv {

// A new game's combination, and a setting that is not it.
void draw_dial(Game& g);
// The dial spins to a random number other than the combination.
void spin_dial(Game& g);

}  // namespace qv
