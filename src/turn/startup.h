// Start-up: the random puzzle values, the fixed tables, the world files and
// the first room, up to the turn loop.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace qv {
class Game;

// The saved game a run was to start from cannot be restored; the message
// says why.
struct SavedGameRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Everything before the first room description: the random puzzle values,
// the fixed tables, the data files, the initial placements, the introduction
// and the title. Data faults take the fatal path.
void start_up(Game& g);
// The start-up steps that prepare the state without any output: the
// counters, the random puzzle values, the fixed tables, Word.Fil, the open
// record files and their checks, the initial placements and the starting
// room. Used by start_up and by tools and tests that need a new game's
// state; throws DataError for a damaged data file.
void prepare_new_game(Game& g);
// Start-up for a run that resumes a saved game: a new game's state without
// the introduction, the saved game read over it as a restore would, and
// the title.
// Throws SavedGameRefused when the file cannot be restored.
void start_from_saved_game(Game& g, const std::filesystem::path& file);

}  // namespace qv
