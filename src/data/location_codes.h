// The location codes an object may hold (column 2 of the object table).
#pragma once

#include "state/game_state.h"

namespace qv {

// 500..507 but 503: inside or on one of the holders. No holder has 503.
inline bool is_contents_code(int code) {
  return code >= loc::in_knapsack && code <= loc::on_altar && code != loc::unused_contents_code;
}

// Carried, a room (1..room_count), a contents code, or out of play.
inline bool is_location_code(int code, int room_count) {
  return code == loc::carried || (code >= 1 && code <= room_count) || is_contents_code(code) ||
         code == loc::out_of_play;
}

}  // namespace qv
