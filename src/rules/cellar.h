// The cheese cellar, room 51: whoever is in it without the gasmask worn
// dies of it, on arriving or on taking the mask off there.
#pragma once

#include "core/game.h"

namespace qv {

// On arrival in room 51: the room's text becomes the masked one or the
// fatal one, and the player dies without the mask.
void check_garment(GameState& s);
// After a command in room 51 that left the mask off (removed, dropped,
// put away): the cellar's own text, and true for the death that follows.
bool cellar_unmasks(Game& g);

}  // namespace qv
