// The one-word commands that act on the game rather than the world.
#pragma once

#include "core/game.h"

namespace qv {

// Runs meta command n (1..21); other numbers do nothing. After the command,
// a pending redescription (set by restore) describes the room afresh.
Next run_meta_command(Game& g, int n);

// Once a restore has asked for it (redescribe_flag), describes the
// restored room afresh and clears the request.
void redescribe_if_restored(Game& g);

}  // namespace qv
