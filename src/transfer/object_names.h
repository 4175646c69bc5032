// The capitalised object name that begins every per-object report line.
#pragma once

#include <string>

#include "state/game_state.h"

namespace qv {

// The displayed name of object i with its first character in upper case: "a lamp" gives
// "A lamp".
std::string capitalised_name(const GameState& s, int i);

}  // namespace qv
