// Opening and closing the door of the current room and the other things
// that open.
#pragma once

#include "core/game.h"

namespace qv {

Next open(Game& g, int i);
Next close(Game& g, int i);

}  // namespace qv
