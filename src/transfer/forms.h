// The handlers behind take(), drop() and run_pattern(), one per command form.
#pragma once

#include "core/game.h"

namespace qv::transfer {

// Taking from the floor.
Next take_one(Game& g);
Next take_everything(Game& g);
Next take_all_but(Game& g);
Next take_several(Game& g);

// Dropping.
Next drop_one(Game& g);
Next drop_everything(Game& g);
Next drop_all_but(Game& g);
Next drop_several(Game& g);

// Containers and surfaces.
Next put_in(Game& g);
Next put_on(Game& g);
Next put_under(Game& g);
Next take_from(Game& g);

// The opening of room 26.
Next put_through(Game& g);

// Keys and the dial.
Next lock_with(Game& g);
Next unlock_with(Game& g);
Next turn_to(Game& g);

// The other verb-and-preposition pairs.
Next kill_with(Game& g);
Next ask_about(Game& g);
Next fill_with(Game& g);
Next go_to(Game& g);
Next another_way(Game& g);

}  // namespace qv::transfer
