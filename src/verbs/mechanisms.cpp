// Pushing, pulling and moving: the door button that swaps two locked doors;
// the panel's buttons and lever have their rules in verbs/panel.cpp.
#include "verbs/mechanisms.h"

#include "state/catalogue.h"
#include "state/doors.h"
#include "verbs/panel.h"
#include "verbs/presence.h"

namespace qv {
namespace {

using namespace objects;

// Exactly one of the doors 19/90 and 20/58 is unlocked; the locked one is
// also shut.
void swap_button_doors(GameState& s) {
  const Door& a = *door_in(rooms::button_door_a);
  const Door& b = *door_in(rooms::button_door_b);
  const bool a_opens = s.door_locked[a.side];
  const Door& locking = a_opens ? b : a;
  set_locked(s, a, !a_opens);
  set_locked(s, b, a_opens);
  shut(s, locking);
}

}  // namespace

Next push(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (i == room_button && s.current_room == rooms::panel_room) {
    return reply(g, "Which one - there's a choice of five!");
  }
  if (i == door_button || (i == room_button && s.current_room == rooms::room_button_room)) {
    g.out.print_line("Click.");
    swap_button_doors(s);
    return Next::top;
  }
  if (const int position = panel_button_position(i); position != 0) {
    g.out.print_line("Click.");
    press_panel_button(s, position);
    return Next::top;
  }
  if (i == lever) return reply(g, "Click.");
  return reply(g, "Why should I humour you by trying to push " + name_of(g, i) + "?");
}

Next pull(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i == lever) return pull_lever(g);
  return reply(g, "Presumably you have a reason for trying to pull " + name_of(g, i) + ".");
}

Next move(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (is_held(g.s, i)) return reply(g, "You're carrying it!");
  return reply(g, "Why would you move " + name_of(g, i) + ".");
}

}  // namespace qv
