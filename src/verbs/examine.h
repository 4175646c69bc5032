#pragma once

#include "game/game.h"

namespace qv {

Next examine(Game& g, int i);
Next read(Game& g, int i);
// The contents code of the seven objects that hold things, 0 for others.
int contents_code(int container);

}  // namespace qv
