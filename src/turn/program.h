// Running a game from start-up to the end of the program.
#pragma once

#include <filesystem>

#include "core/program_end.h"

namespace qv {

// Start-up, then the turn loop until the program ends. Returns how the
// program ended, after clearing the screen and leaving the console white on
// black. Lets InputExhausted through for the replay tool. With a
// `saved_game`, the game resumes it instead of beginning (and lets
// SavedGameRefused through when it cannot).
ProgramEnd run(Game& g, const std::filesystem::path& saved_game = {});

}  // namespace qv
