// The winning move: the last treasure, the rug, laid on the altar.
#pragma once

namespace qv {

// True when putting `object` on `holder` ends the game in victory.
bool is_winning_move(int object, int holder);

}  // namespace qv
