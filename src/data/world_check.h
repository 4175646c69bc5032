// The checks made once the world files are loaded, before anything is
// shown: every number the engine will follow from one file into another
// must lead somewhere.
#pragma once

#include "data/record_files.h"
#include "state/game_state.h"

namespace qv {

// `s` holds the applied Word.Fil; `files` are the open record files.
// Throws DataError naming the file, the record or room and the fault:
// - fewer ROOM.DAT records than room names;
// - an exit (or, in a room with a door, the door's destination) to a room
//   beyond the room count, or negative; a door direction outside 1..12 in a
//   room with a door; a landing location that is no location code;
// - an extra text or its alternate beyond the end of Text.Dat, or negative;
// - a Text.Dat without the records the start-up always reads (1..4, 11);
// - an object placed at a location that is no location code.
void check_world_data(const GameState& s, const RecordFiles& files);

}  // namespace qv
