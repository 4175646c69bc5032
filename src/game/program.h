// Running a game from start-up to the end of the program, and the two ways
// the program ends early.
#pragma once

#include <string>

#include "data/data_error.h"
#include "game/game.h"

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
// "quorvane: Word.Fil in /some/dir: <what was wrong>".
std::string data_error_diagnostic(const Game& g, const DataError& fault);

// Start-up, then the turn loop until the program ends. Returns how the
// program ended, after clearing the screen and leaving the console white on
// black. Lets InputExhausted through for the replay tool.
ProgramEnd run(Game& g);

}  // namespace qv
