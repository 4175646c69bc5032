#pragma once

#include "core/game.h"

namespace qv {

Next find(Game& g, int i);
Next look_inside(Game& g, int i);
Next look_under(Game& g, int i);
Next look_behind(Game& g, int i);
Next look_through(Game& g, int i);

}  // namespace qv
