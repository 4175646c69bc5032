// Reading a saved game (or the restart file) from disk into the state.
#pragma once

#include <filesystem>
#include <string>

#include "state/game_state.h"

namespace qv {

enum class ReadResult { loaded, missing, unreadable, damaged, other_world };

struct ReadReport {
  ReadResult result = ReadResult::loaded;
  std::string detail;  // what was wrong, for diagnostics
};

// Reads the whole file into a copy of `s` and checks it; only a sound file
// replaces the saved part of `s`, so a bad file changes nothing.
ReadReport read_state_file(const std::filesystem::path& path, GameState& s);
// Checks the file as read_state_file would read it, with the same report,
// and leaves `s` as it was: a sound file in the form the game writes is
// only passed over, not read into any state.
ReadReport check_state_file(const std::filesystem::path& path, GameState& s);

// The saved part of `s` as the file's text.
std::string state_file_text(const GameState& s);

}  // namespace qv
