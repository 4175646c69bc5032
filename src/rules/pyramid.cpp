/*
 * Derives the door's lock from the pyramid's location.
 */
#include "rules/pyramid.h"

#include "state/catalogue.h"
#include "state/doors.h"
#include "state/game_state.h"

namespace qv {

void check_pyramid(GameState& s) {
  const bool placed = s.location(objects::pyramid) == loc::in_pyramid_holder;
  const Door& door = door_worked_by(DoorWork::pyramid);
  set_locked(s, door, !placed);
  // Placing the pyramid only unlocks the door; it is not opened here.
  if (!placed) shut(s, door);
  s.pyramid_in_holder = placed;
}

void note_pyramid_put(GameState& s) {
  // Updates the flag alone; the door itself waits for check_pyramid.
  if (s.location(objects::pyramid) == loc::in_pyramid_holder) s.pyramid_in_holder = true;
}

void note_pyramid_taken(GameState& s) {
  if (s.location(objects::pyramid) == loc::carried) s.pyramid_in_holder = false;
}

}  // namespace qv
