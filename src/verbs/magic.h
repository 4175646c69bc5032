#pragma once

#include "core/game.h"

namespace qv {

Next say(Game& g);
Next wave(Game& g, int i);
Next rub(Game& g, int i);

}  // namespace qv
