// The location codes an object may hold (column 2 of the object table).
#pragma once

namespace qv {

// 0 carried, 1..room_count a room, 500..507 (but not 503) inside or on an
// object, 1000 out of play.
inline bool is_location_code(int code, int room_count) {
  return code == 0 || (code >= 1 && code <= room_count) ||
         (code >= 500 && code <= 507 && code != 503) || code == 1000;
}

}  // namespace qv
