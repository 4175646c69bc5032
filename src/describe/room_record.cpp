// Loading the current room: its record, its fields, its ambient objects and
// its extra text.
#include "describe/room_record.h"

#include "core/game.h"
#include "core/texts.h"
#include "state/ambient_objects.h"
#include "state/catalogue.h"

namespace qv {
namespace {

void place(GameState& s, int object, int room) {
  s.location(object) = static_cast<num>(room);
}

bool in_room_pair(int room, int a, int b) {
  return room == a || room == b;
}

}  // namespace

void open_way_beyond(GameState& s) {
  if (s.door_direction >= 1 && s.door_direction <= direction_count) {
    s.exits[s.door_direction] = s.door_destination;
  }
}

void read_room_record(Game& g, int room) {
  g.records.read_room_into(room, g.s.room);
}

void load_room_unseen(Game& g, int room) {
  read_room_record(g, room);
  load_text(g, texts::empty);
  read_room_fields(g);
}

bool has_light(const Game& g) {
  const GameState& s = g.s;
  const num lamp_at = s.location(objects::lamp);
  return s.lamp_lit && (lamp_at == loc::carried || lamp_at == s.current_room);
}

void load_room_text(Game& g) {
  GameState& s = g.s;
  const int t = s.room.extra_text;
  s.text_record = static_cast<num>(t);
  if (t == 0) {
    load_text(g, texts::empty);
    return;
  }
  load_text(g, t);
  const int alternate = s.text.alternate;
  if (s.room_alt[s.current_room] != 0 && alternate != 0) load_text(g, alternate);
}

void read_room_fields(Game& g) {
  GameState& s = g.s;
  const RoomRecord& r = s.room;
  const int here = s.current_room;

  place(s, objects::everything, here);
  for (int d = 1; d <= direction_count; ++d) s.exits[d] = r.exits[d];
  s.landing_location = r.landing_location;
  s.door_direction = r.door_direction;
  s.door_destination = r.door_destination;
  if (s.door_open[here] && here != rooms::imp_room) open_way_beyond(s);

  // Each flag keeps the test its readers always made of the record's value.
  s.room_is_dark = r.dark != 0;
  s.room_is_high = r.high != 0;
  s.room_has_door = r.has_door == 1;

  place(s, objects::in_every_room, here);
  if (here == rooms::hatch_above) s.room_alt[here] = s.hatch_open;
  if (in_room_pair(here, rooms::two_way_entrance_west, rooms::balance_approach)) {
    place(s, objects::two_way_entrance, here);
  }
  if (in_room_pair(here, rooms::chasm_near, rooms::chasm_far)) place(s, objects::chasm, here);
  if (here == rooms::passage_room && s.passage_opened) open_way_beyond(s);
  if (in_room_pair(here, rooms::chasm_near, rooms::chasm_far)) place(s, objects::bridge, here);

  // The ambient objects follow the player; none is ever taken away here.
  if (r.has_door == 1) place(s, objects::door, here);
  for (const AmbientObject& a : ambient_objects) {
    if (r.*a.flag == 1) place(s, a.object, here);
  }

  if (here == rooms::potion_reward) {
    // Raised once, from 0 to 1; the reward itself sets 2 when it is shown,
    // so a first visit that does not show the description keeps it.
    if (s.room_alt[here] == 0) s.room_alt[here] = 1;
    s.room_alt[rooms::potion_reward_neighbour] = 1;
  }
}

}  // namespace qv
