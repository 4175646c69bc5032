// How the Number Imp reads a typed answer.
#pragma once

#include <string_view>

#include "state/game_state.h"

namespace qv {

// The number the text begins with, rounded to the nearest whole number (a
// half goes to the even neighbour): leading blanks skipped, an optional
// sign, digits, an optional fraction, read up to the first character that
// cannot continue it. 0 when the text does not begin with a number. A
// number beyond 16 bits is held at the nearest end of the range, which no
// answer uses, so it counts as a wrong answer.
num imp_number(std::string_view text);

}  // namespace qv
