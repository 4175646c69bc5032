// Opening and closing: the door of the current room, the book and the
// drawer that is stuck open.
#include "verbs/doors.h"

#include "state/catalogue.h"
#include "transfer/carrying.h"
#include "verbs/presence.h"

namespace qv {
namespace {

using namespace objects;

// The direction indexes the exits from 1, so anything outside 1 to direction_count means there is
// no exit to rewrite, and set_door_open then changes only the open flags.
bool door_direction_valid(const GameState& s) {
  return s.door_direction >= 1 && s.door_direction <= direction_count;
}

// Both sides of a door share its state; the current room's exit follows.
void set_door_open(GameState& s, bool open) {
  const num state = open ? 1 : 0;
  s.door_open[s.current_room] = state;
  if (s.door_destination >= 1 && s.door_destination <= max_rooms) {
    s.door_open[s.door_destination] = state;
  }
  if (door_direction_valid(s)) {
    // Closing writes 0, which go_through takes as no way through. With door_direction 3 and
    // door_destination 12, opening sets exits[3] to 12 and closing sets it back to 0.
    s.exits[s.door_direction] = open ? s.door_destination : num{0};
  }
}

Next open_door(Game& g) {
  GameState& s = g.s;
  // The lock is tested before the open flag, so a locked door gives the locked reply whatever its
  // open state, and nothing changes.
  if (s.door_locked[s.current_room]) return reply(g, replies::door_locked);
  if (s.door_open[s.current_room]) return reply(g, replies::door_already_open);
  set_door_open(s, true);
  return reply(g, replies::opened);
}

Next open_book(Game& g) {
  GameState& s = g.s;
  // The scroll may fall out once only. Without this flag, opening the book again would bring back
  // a scroll that read_document has already put out of play.
  if (s.scroll_fallen) {
    return reply(g, replies::dull_inside);
  }
  s.scroll_fallen = true;
  s.location(scroll) = static_cast<num>(landing_spot(s));
  return reply(g, replies::scroll_falls_out);
}

}  // namespace

Next open(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i == door) return open_door(g);
  if (i == book) return open_book(g);
  if (i == drawer) return reply(g, replies::drawer_already_open);
  return reply(g, replies::how_open, name_of(g, i));
}

Next close(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (i == door) {
    if (!s.door_open[s.current_room]) return reply(g, replies::door_already_closed);
    // Closing leaves door_locked as it was, so an unlocked door can be opened again straight away.
    set_door_open(s, false);
    return reply(g, replies::closed);
  }
  if (i == drawer) return reply(g, replies::drawer_stuck);
  return reply(g, replies::how_close, name_of(g, i));
}

}  // namespace qv
