// The two pages of introduction and the title shown at start-up.
#pragma once

namespace qv {
class Game;

// The two pages of Text.Dat records 1 to 4, each ended by a wait for
// Return, then a cleared screen.
void show_introduction(Game& g);

}  // namespace qv
