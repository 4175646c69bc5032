// The remaining one-object verbs: going through, turning, jumping, asking,
// eating, drinking, entering, locking without a key, going, playing,
// crossing, letting go, and the verbs that only refuse.
#pragma once

#include "core/game.h"
#include "parser/command.h"

namespace qv {

Next put_nowhere(Game& g, int i);
Next go_through(Game& g, const Command& c);
Next turn(Game& g, int i);
Next jump(Game& g, int i);
Next ask(Game& g, const Command& c);
Next eat(Game& g, int i);
Next drink(Game& g, int i);
Next enter(Game& g, int i);
Next lock_without_key(Game& g, int i);
Next unlock_without_key(Game& g, int i);
Next go(Game& g, const Command& c);
Next play(Game& g, int i);
Next cross(Game& g, int i);
Next let_go(Game& g, int i);
// The verbs that only ever refuse, once the object is at hand.
Next refuse_when_present(Game& g, int verb, int i);

}  // namespace qv
