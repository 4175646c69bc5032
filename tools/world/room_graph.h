// The ways between rooms: exits, doors, and the passages the engine makes
// itself (the hidden passage, the Number Imp, the balance rooms, the
// shifting rooms and the two teleports).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

enum class WayKind { exit, door, special };

struct Way {
  WayKind kind = WayKind::exit;
  int from = 0;
  int to = 0;
  int direction = 0;  // exits and doors; 0 for special passages
  std::string label;  // special passages: what takes the player there
  SourcePos pos;
  bool one_way = false;  // exits listed in the room's one_way
  bool on_map = true;    // a teleport is drawn once, from where its object starts
};

// Every way of the world, by room number and then exits, door, specials.
// Exits in the direction of a door are left out (the door decides).
std::vector<Way> room_ways(const WorldIndex& index);

// Whether a player can walk back from room `to` to room `from`: by an exit,
// a door or the hidden passage, counting the shifting rooms as one place
// and the Number Imp's room as one with the room beyond it.
bool leads_back(const std::vector<Way>& ways, int from, int to);

// The rooms a player starting in `start` can reach along `ways`.
std::set<int> reachable_rooms(int start, const std::vector<Way>& ways);

}  // namespace qv::world
