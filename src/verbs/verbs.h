#pragma once

#include "core/game.h"

namespace qv {

// The handler of a one-object verb (3 to 40): object_number, command_text,
// noun_text and verb_text are set by the turn loop.
Next run_verb(Game& g, int verb);

}  // namespace qv
