#pragma once

#include "game/game.h"

namespace qv {

// Runs meta command n (1..21); other numbers do nothing. After the command,
// a pending redescription (set by restore) describes the room afresh.
Next run_meta_command(Game& g, int n);

}  // namespace qv
