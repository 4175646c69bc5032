// Finding things and looking in, under, behind and through them.
#include "verbs/looking.h"

#include "state/catalogue.h"
#include "state/holders.h"
#include "verbs/examine.h"
#include "verbs/presence.h"

namespace qv {

using namespace objects;

Next find(Game& g, int i) {
  if (is_held(g.s, i)) return reply(g, replies::holding_it);
  if (is_here(g.s, i)) return reply(g, replies::look_around);
  return reply(g, replies::not_around_here);
}

// A holder shows what it holds, and anything with a description shows
// that, as examining it does.
Next look_inside(Game& g, int i) {
  if (i == drawer) return reply(g, replies::nothing_inside);
  const Holder* h = holder_of(i);
  // The examine call makes its own presence test, so the one below serves only objects that have
  // neither a contents code nor a description. The lamp, for example, passes has_description and
  // is answered as lit or off.
  if ((h && has_own_code(*h)) || has_description(g, i)) return examine(g, i);
  if (!is_present(g.s, i)) return not_here(g, i);
  return reply(g, replies::reason_to_look_inside, name_of(g, i));
}

Next look_under(Game& g, const Command& c) {
  const int i = c.object;
  if (is_here(g.s, i)) return reply(g, replies::nothing_under, c.noun_text);
  return not_here(g, i);
}

Next look_behind(Game& g, const Command& c) {
  GameState& s = g.s;
  const int i = c.object;
  if (!is_present(s, i)) return not_here(g, i);
  // The book is found only while it is out of play. Looking from room 12 sets its location to 12,
  // so a second look falls through to nothing_behind.
  if (i == hiding_place && s.location(book) == loc::out_of_play) {
    s.location(book) = s.current_room;
    return reply(g, replies::notice_book);
  }
  return reply(g, replies::nothing_behind, c.noun_text);
}

Next look_through(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (i == window) {
    // One window object is answered by room: the garden shows only from clean_window, and
    // elsewhere the glass is too dirty.
    return reply(
        g, s.current_room == rooms::clean_window ? replies::garden_outside : replies::too_dirty);
  }
  if (i == door) {
    // The flag of the current room is enough, since set_door_open keeps the flag of the room on
    // the other side in step.
    return reply(g,
                 s.door_open[s.current_room] ? replies::no_details : replies::through_closed_door);
  }
  return reply(g, replies::how_look_through, name_of(g, i));
}

}  // namespace qv
