#pragma once

#include "core/game.h"

namespace qv {

Next light(Game& g, int i);
Next extinguish(Game& g, int i);
Next wear(Game& g, int i);
Next remove(Game& g, int i);

}  // namespace qv
