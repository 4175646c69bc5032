// Placeholder until start-up is built.
#include "game/game.h"
#include "game/startup.h"

namespace qv {

void start_up(Game&) {}
void prepare_new_game(Game&) {}

}  // namespace qv
