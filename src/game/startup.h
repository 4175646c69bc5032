#pragma once

namespace qv {
class Game;

// Everything before the first room description: the random puzzle values,
// the fixed tables, the data files, the initial placements, the introduction
// and the title. Data faults take the fatal path.
void start_up(Game& g);
// The start-up steps that prepare the state without any output (steps 3 to
// 9 and the placements); used by start_up and by tools that need a new
// game's state.
void prepare_new_game(Game& g);

}  // namespace qv
