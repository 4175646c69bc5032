#pragma once

#include <string>

#include "core/game.h"

namespace qv {

void save_game(Game& g);
// Returns true when a game was restored.
bool restore_game(Game& g);

}  // namespace qv
