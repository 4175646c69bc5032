// Pushing, pulling and moving: the door buttons (rules/door_buttons.cpp),
// the panel's buttons and its lever (rules/panel.cpp).
#include "verbs/mechanisms.h"

#include "rules/door_buttons.h"
#include "rules/panel.h"
#include "state/catalogue.h"
#include "verbs/presence.h"

namespace qv {

using namespace objects;

Next push(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  // This has to come before the door-button test, so that a plain room_button in the panel room
  // asks which of the five is meant and never reaches swap_button_doors.
  if (i == room_button && s.current_room == rooms::panel_room) {
    return reply(g, replies::choice_of_five);
  }
  if (is_door_button(s, i)) {
    g.out.print_line(replies::click);
    swap_button_doors(s);
    return Next::top;
  }
  // A position of 0 means the object is no panel button, and any other value is handed on as the
  // button to press.
  if (const int position = panel_button_position(i); position != 0) {
    g.out.print_line(replies::click);
    press_panel_button(s, position);
    return Next::top;
  }
  // Pushing the lever only clicks and changes no state; pull is the verb that works it, through
  // pull_lever.
  if (i == lever) return reply(g, replies::click);
  return reply(g, replies::humour_push, name_of(g, i));
}

Next pull(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i == lever) return pull_lever(g);
  return reply(g, replies::reason_to_pull, name_of(g, i));
}

Next move(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (is_held(g.s, i)) return reply(g, replies::carrying_it);
  return reply(g, replies::why_move, name_of(g, i));
}

}  // namespace qv
