// The one-word commands that act on the game rather than the world.
#pragma once

#include "core/game.h"

namespace qv {

// Runs meta command n (1..21); other numbers do nothing. "again" comes to
// Next::parse, its line to be recognised at once.
Next run_meta_command(Game& g, int n);

}  // namespace qv
