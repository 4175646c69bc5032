// Placeholder until room descriptions are built.
#include "describe/object_list.h"
#include "describe/room.h"
#include "game/game.h"

namespace qv {

void describe_room(Game&) {}
void show_room(Game&) {}
void load_room_text(Game&) {}
void read_room_fields(Game&) {}
void read_room_record(Game&, int) {}
bool has_light(const Game&) { return false; }
void write_object_list(Game&, int, int, int) {}
void inventory(Game&) {}

}  // namespace qv
