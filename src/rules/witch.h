// The witch of room 106: after KRAZNYA she tells the dial's combination
// once, and until then she bars the way on to room 107.
#pragma once

#include <optional>

#include "core/game.h"
#include "rules/barring.h"

namespace qv {

// "ask witch about `about`", the witch at hand.
Next ask_witch_about(Game& g, int about);
// The way from room 106 to 107: what a move comes to when she stops it, or
// nothing.
std::optional<Next> witch_bars(Game& g, const TriedMove& move);

}  // namespace qv
