/*
 * Lets the current room's scenery answer a command whose phrase matched no object at hand. Each
 * early nullopt leaves the command to the caller; otherwise the matched entry supplies a
 * description or a refusal.
 */
#include "verbs/scenery.h"

#include "core/reply.h"
#include "parser/scenery_match.h"
#include "state/catalogue.h"
#include "verbs/presence.h"

namespace qv {

namespace {

// The routes on which the engine has no object at hand for the phrase.
bool names_nothing_at_hand(const GameState& s, const Command& c) {
  if (c.verb == verbs::say || c.verb == verbs::go) return false;
  switch (c.route) {
    case Route::unknown_noun:
    case Route::several:
      return true;
    case Route::pattern:
      return !c.has_prep;
    case Route::verb:
      // An absent object's word still gets here, so an object elsewhere cannot hide scenery of the
      // same name.
      return !is_present(s, c.object);
    default:
      return false;
  }
}

bool looks_at(int verb) {
  return verb == verbs::examine || verb == verbs::read || verb == verbs::look_through ||
         verb == verbs::look_inside;
}

}  // namespace

std::optional<Next> answer_from_scenery(Game& g, const Command& c) {
  if (g.details.scenery_count() == 0 || !names_nothing_at_hand(g.s, c)) return std::nullopt;
  const auto e = find_scenery(g.details, g.s.current_room, c.text);
  if (!e) return std::nullopt;
  if (looks_at(c.verb)) return reply_lines(g, e->description);
  // The stock reply is handed the player's own phrase.
  if (e->refusal.empty()) return reply(g, replies::leave_it_be, c.text);
  return reply(g, e->refusal);
}

}  // namespace qv
