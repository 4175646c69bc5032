// The seam the turn loop calls for a one-object verb: one handler per verb.
#pragma once

#include "core/game.h"
#include "parser/command.h"

namespace qv {

// The handler of the command's one-object verb (3 to 40), on its object.
Next run_verb(Game& g, const Command& c);

}  // namespace qv
