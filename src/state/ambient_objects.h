// The objects a room record places in its room by a flag of their own (the
// door, object 8, has its own field and is not among them).
#pragma once

#include "state/catalogue.h"
#include "state/game_state.h"

namespace qv {

struct AmbientObject {
  int object;
  num RoomRecord::*flag;
};

inline constexpr AmbientObject ambient_objects[] = {
    {objects::ambient_trees, &RoomRecord::has_object_9},
    {objects::opening, &RoomRecord::has_object_10},
    {objects::rope_surface, &RoomRecord::has_object_11},
    {objects::ambient_water, &RoomRecord::has_object_12},
    {objects::window, &RoomRecord::has_object_39},
    {objects::room_button, &RoomRecord::has_object_53},
};

inline bool is_ambient_object(int object) {
  for (const AmbientObject& a : ambient_objects) {
    if (a.object == object) return true;
  }
  return false;
}

}  // namespace qv
