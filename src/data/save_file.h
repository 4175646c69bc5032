// The saved-game format, shared by save files and the restart file
// story.beg: text lines ended by CR LF, numbers in decimal, strings in
// double quotes.
#pragma once

#include <iosfwd>
#include <string>

#include "state/game_state.h"

namespace qv {

// Writes the saved part of the state.
void write_state(std::ostream& out, const GameState& s);

// Reads a saved state into `into`, which must hold the loaded vocabulary
// (its object count decides how many names are read). Checks the format and
// the range of every value; on failure returns false, sets `error` and
// leaves `into` partly written, so callers read into a copy.
bool read_state(std::istream& in, GameState& into, std::string& error);

}  // namespace qv
