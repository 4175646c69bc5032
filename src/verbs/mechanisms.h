// Pushing, pulling and moving: the panel's buttons, the door buttons and
// the lever.
#pragma once

#include "core/game.h"

namespace qv {

Next push(Game& g, int i);
Next pull(Game& g, int i);
Next move(Game& g, int i);

}  // namespace qv
