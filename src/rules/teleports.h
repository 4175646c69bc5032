// The three teleporting objects: rubbing the sphere or the cube (the
// pyramid is the cube's destination).
#pragma once

#include "core/game.h"

namespace qv {

// What a teleport has done by the layers above: an object left where the
// player stood, with a drop's accounting, and the arrival described.
struct TeleportSteps {
  void (*leave_behind)(GameState& s, int object);
  void (*describe_arrival)(Game& g);
};

Next rub_sphere(Game& g, const TeleportSteps& steps);
Next rub_cube(Game& g, const TeleportSteps& steps);

}  // namespace qv
