// Loading the current room: its ROOM.DAT record, the fields the state keeps
// of it, its ambient objects, its extra text, and whether it is lit.
#pragma once

namespace qv {
class Game;
struct GameState;

// Loads the room's extra text (or its alternate) into the text buffer.
void load_room_text(Game& g);
// Copies the integer fields of the room record into the state and places
// the ambient objects.
void read_room_fields(Game& g);
// Reads record current_room of ROOM.DAT into the room record buffer.
void read_room_record(Game& g, int room);
// Loads room `room` (the current room) with no extra text and shows
// nothing: the record and its fields.
void load_room_unseen(Game& g, int room);
// The way through the current room's door (or its hidden passage, once
// open) leads beyond: its exit in the door's direction becomes the door's
// destination. A direction outside 1..12 opens nothing.
void open_way_beyond(GameState& s);
// True when the lamp lights the current room.
bool has_light(const Game& g);

}  // namespace qv
