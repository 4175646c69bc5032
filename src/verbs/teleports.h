// The three teleporting objects: rubbing the sphere or the cube (the
// pyramid is the cube's destination).
#pragma once

#include "core/game.h"

namespace qv {

Next rub_sphere(Game& g);
Next rub_cube(Game& g);

}  // namespace qv
