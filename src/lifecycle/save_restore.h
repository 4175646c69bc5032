// The save and restore commands: the name asked for, the file written or
// read, and the warnings.
#pragma once

#include <string>

#include "core/game.h"

namespace qv {

void save_game(Game& g);
// Returns true when a game was restored.
bool restore_game(Game& g);

}  // namespace qv
