// The witch and the remaining verb-and-preposition pairs.
#include "parser/scenery_match.h"
#include "rules/witch.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "transfer/forms.h"
#include "transfer/phrases.h"
#include "transfer/replies.h"

namespace qv::transfer {
namespace {

// The objects both phrases name exactly; false once the I don't understand
// line has been printed for the first phrase that names none. With
// `scenery_second`, the second may name the room's scenery instead (y 0).
bool both_named(Game& g, const Command& c, int& x, int& y, bool scenery_second = false) {
  const GameState& s = g.s;
  x = exact_noun(s, c.first_phrase);
  y = exact_noun(s, c.second_phrase);
  if (x == 0) {
    dont_understand(g, c.first_phrase);
    return false;
  }
  if (y == 0 && !(scenery_second && find_scenery(g.details, s.current_room, c.second_phrase))) {
    dont_understand(g, c.second_phrase);
    return false;
  }
  return true;
}

}  // namespace

Next kill_with(Game& g, const Command& c) {
  int x = 0, y = 0;
  if (!both_named(g, c, x, y)) return Next::top;
  if (!at_hand(g.s, x)) return not_here(g, x);
  if (x == objects::witch) return reply(g, replies::no_killing_ladies);
  return reply(g, replies::not_alive);
}

Next ask_about(Game& g, const Command& c) {
  GameState& s = g.s;
  int x = 0, y = 0;
  // What the room's prose names may be asked about, though it is no object.
  if (!both_named(g, c, x, y, true)) return Next::top;
  if (!at_hand(s, x)) return not_here(g, x);
  if (x != objects::witch) {
    return reply(g, replies::talking_to, display_name(s, x));
  }
  return ask_witch_about(g, y);
}

Next fill_with(Game& g, const Command& c) {
  const GameState& s = g.s;
  int x = 0, y = 0;
  if (!both_named(g, c, x, y)) return Next::top;
  if (!at_hand(s, x)) return not_here(g, x);
  return reply(g, replies::cannot_fill_with, c.first_phrase, c.second_phrase);
}

Next go_to(Game&) {
  return Next::top;
}

Next another_way(Game& g) {
  return reply(g, replies::put_another_way);
}

}  // namespace qv::transfer
