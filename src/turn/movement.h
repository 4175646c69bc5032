// The twelve directions and every rule that bars, bends or ends a move.
#pragma once

#include <string>

#include "core/game.h"

namespace qv {

// The direction (1 to 12) a word names by its short word or its full
// name, or 0.
int direction_of(const Vocabulary& v, const std::string& word);

// Tries to walk in direction d from the current room: a barred way prints
// its reason and changes nothing; a fatal one shows its text and asks for
// the death sequence; an open one moves, describes the new room and lets
// the Number Imp greet. `word` is the word typed for the direction.
Next go_direction(Game& g, int d, const std::string& word);

}  // namespace qv
