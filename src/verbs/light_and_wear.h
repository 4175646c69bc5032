// Lighting and putting out the lamp, wearing and removing the two
// wearable objects.
#pragma once

#include "core/game.h"

namespace qv {

Next light(Game& g, int i);
Next extinguish(Game& g, int i);
Next wear(Game& g, int i);
Next remove(Game& g, int i);

}  // namespace qv
