// The magic words, and waving and rubbing: the shimmering object, the lamp,
// the sphere and the cube.
#pragma once

#include "core/game.h"
#include "parser/command.h"

namespace qv {

Next say(Game& g, const Command& c);
Next wave(Game& g, int i);
Next rub(Game& g, int i);

}  // namespace qv
