// The two ways the program ends early, both unwinding to the program's
// entry point, which winds the console up in one place.
#pragma once

#include <string>

#include "core/game.h"
#include "data/data_error.h"

namespace qv {

// Ends the program normally: unwinds to run(), which clears the screen and
// leaves the console white on black.
[[noreturn]] void end_program(Game& g);

// The fatal path: "Fatal internal error - hit [RETURN] to exit.", a wait
// for Return, then the end of the program with status 1. The diagnostic
// (which file, what was wrong) goes to standard error afterwards.
[[noreturn]] void fatal_error(Game& g, const std::string& diagnostic);

// The fatal path for a fault in one of the game's files.
[[noreturn]] void fatal_data_error(Game& g, const DataError& fault);
// "Word.Fil in /some/dir: <what was wrong>"; the program names itself.
std::string data_error_diagnostic(const Game& g, const DataError& fault);

}  // namespace qv
