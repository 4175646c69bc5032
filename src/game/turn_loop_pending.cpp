// Placeholder until the turn loop is built: waits at the first prompt.
#include "game/game.h"
#include "game/turn_loop.h"

namespace qv {

void turn_loop(Game& g) {
  for (;;) g.keyboard.read_key();
}

}  // namespace qv
