// The handlers behind take(), drop() and run_pattern(), one per command form.
#pragma once

#include "core/game.h"
#include "parser/command.h"

namespace qv::transfer {

// Taking from the floor.
Next take_one(Game& g, const Command& c);
Next take_everything(Game& g);
Next take_all_but(Game& g, const Command& c);
Next take_several(Game& g, const Command& c);

// Dropping.
Next drop_one(Game& g, const Command& c);
Next drop_everything(Game& g);
Next drop_all_but(Game& g, const Command& c);
Next drop_several(Game& g, const Command& c);

// Containers and surfaces.
Next put_in(Game& g, const Command& c);
Next put_on(Game& g, const Command& c);
Next put_under(Game& g);
Next take_from(Game& g, const Command& c);

// What the player sees inside a holder at hand can be taken by its name
// alone. The holder (not object 54) at hand that holds n, or 0.
int holder_at_hand_holding(const GameState& s, int n);
// "take n" for an object in such a holder, as "take n from holder" takes it.
void take_out_named(Game& g, int n, int holder);

// The opening of room 26.
Next put_through(Game& g, const Command& c);

// Keys and the dial.
Next lock_with(Game& g, const Command& c);
Next unlock_with(Game& g, const Command& c);
Next turn_to(Game& g, const Command& c);

// The other verb-and-preposition pairs.
Next kill_with(Game& g, const Command& c);
Next ask_about(Game& g, const Command& c);
Next fill_with(Game& g, const Command& c);
Next go_to(Game& g);
Next another_way(Game& g);

}  // namespace qv::transfer
