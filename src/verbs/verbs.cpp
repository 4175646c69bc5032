// Hands a one-object command to the handler of its verb.
#include "verbs/verbs.h"

#include "state/catalogue.h"
#include "verbs/doors.h"
#include "verbs/examine.h"
#include "verbs/light_and_wear.h"
#include "verbs/looking.h"
#include "verbs/magic.h"
#include "verbs/mechanisms.h"
#include "verbs/other_verbs.h"

namespace qv {

// Chooses the handler by verb number and passes its Next straight back to the caller. No presence
// or held test is made here, because each handler has its own rules for that. Handlers that need
// the player's wording take the whole command; the others take just the object number.
Next run_verb(Game& g, const Command& c) {
  const int i = c.object;
  switch (c.verb) {
    case verbs::put:
      // Only one object is known here, so "put" can do no more than ask for a destination; lock
      // and unlock below likewise ask for a key.
      return put_nowhere(g, i);
    case verbs::examine:
      return examine(g, i);
    case verbs::light:
      return light(g, i);
    case verbs::extinguish:
      return extinguish(g, i);
    case verbs::go_through:
      return go_through(g, c);
    case verbs::turn:
      return turn(g, i);
    case verbs::read:
      return read(g, i);
    case verbs::open:
      return open(g, i);
    case verbs::close:
      return close(g, i);
    case verbs::jump:
      return jump(g, i);
    case verbs::remove:
      return remove(g, i);
    case verbs::ask:
      return ask(g, c);
    case verbs::find:
      return find(g, i);
    case verbs::look_inside:
      return look_inside(g, i);
    case verbs::look_under:
      return look_under(g, c);
    case verbs::look_behind:
      return look_behind(g, c);
    case verbs::push:
      return push(g, i);
    case verbs::pull:
      return pull(g, i);
    case verbs::move:
      return move(g, i);
    case verbs::eat:
      return eat(g, i);
    case verbs::drink:
      return drink(g, i);
    case verbs::enter:
      return enter(g, i);
    case verbs::wear:
      return wear(g, i);
    case verbs::lock:
      return lock_without_key(g, i);
    case verbs::unlock:
      return unlock_without_key(g, i);
    case verbs::go:
      return go(g, c);
    case verbs::say:
      return say(g, c);
    case verbs::play:
      return play(g, i);
    case verbs::look_through:
      return look_through(g, i);
    case verbs::cross:
      return cross(g, i);
    case verbs::wave:
      return wave(g, i);
    case verbs::rub:
      return rub(g, i);
    case verbs::let_go:
      return let_go(g, i);
    case verbs::kill:
    case verbs::pour:
    case verbs::empty:
    case verbs::fill:
    case verbs::climb:
      // These five share a handler, which gets the verb number to pick its sentence. A verb added
      // to this group needs a case there too, or it gets the general refusal.
      return refuse_when_present(g, c.verb, i);
    default:
      // A verb without a case prints nothing and changes nothing; the turn simply ends.
      return Next::top;
  }
}

}  // namespace qv
