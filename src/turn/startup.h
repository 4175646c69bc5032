// Start-up: the random puzzle values, the fixed tables, the world files and
// the first room, up to the turn loop.
#pragma once

namespace qv {
class Game;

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

}  // namespace qv
