/*
 * Lets two buttons trade the locks of a pair of doors, one button counting only in its room.
 */
#include "rules/door_buttons.h"

#include "state/catalogue.h"
#include "state/doors.h"

namespace qv {

bool is_door_button(const GameState& s, int object) {
  return object == objects::door_button ||
         (object == objects::room_button && s.current_room == rooms::room_button_room);
}

void swap_button_doors(GameState& s) {
  const Door& a = *door_in(rooms::button_door_a);
  const Door& b = *door_in(rooms::button_door_b);
  // Read before set_locked changes it: if a is locked, a unlocks while b locks and shuts.
  const bool a_opens = s.door_locked[a.side];
  const Door& locking = a_opens ? b : a;
  set_locked(s, a, !a_opens);
  set_locked(s, b, a_opens);
  shut(s, locking);
}

}  // namespace qv
