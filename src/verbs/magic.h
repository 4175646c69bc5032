#pragma once

#include "game/game.h"

namespace qv {

Next say(Game& g);
Next wave(Game& g, int i);
Next rub(Game& g, int i);

}  // namespace qv
