/*
 * Checks the map in two stages. Doors are compared pair by pair from the rooms alone, whether or
 * not the world is complete. The list of ways is then built once and shared by the search from the
 * start room and the test for ways back. These two wait for a complete world, since a room still
 * to be written could supply the missing link.
 */
#include "world/routes_check.h"

#include <algorithm>

#include "state/catalogue.h"
#include "world/directions.h"
#include "world/room_graph.h"

namespace qv::world {

namespace {

// Opening or closing a door sets the state of the room beyond too, so both
// sides must name each other.
void check_doors(const WorldIndex& index, Diagnostics& diags) {
  for (const auto& [n, r] : index.rooms) {
    if (!r->door) continue;
    const RoomSource* beyond = index.room(r->door->to);
    // A door to an unknown room has no other side to compare, and one that leads to its own room
    // agrees with itself.
    if (!beyond || beyond->number == n) continue;
    if (!beyond->door) {
      diags.warning(r->door->pos, room_label(n) + ": the door leads to " +
                                      room_label(beyond->number) + ", which has no door back");
    } else if (beyond->door->to != n) {
      // With doors 5 to 6 and 6 to 7, room 5 gets this error; room 6 is judged against room 7 in
      // its own turn.
      diags.error(r->door->pos, room_label(n) + ": the door leads to " +
                                    room_label(beyond->number) + ", whose door leads to " +
                                    room_label(beyond->door->to) +
                                    "; opening one would open the other");
    }
  }
}

void check_ways_back(const std::vector<Way>& ways, Diagnostics& diags) {
  for (const Way& w : ways) {
    // Doors and special passages are not tested themselves, though a door can still serve as the
    // way back for an exit.
    if (w.kind != WayKind::exit || w.one_way) continue;
    if (!leads_back(ways, w.from, w.to)) {
      const std::string d = direction_word(w.direction);
      diags.error(w.pos, room_label(w.from) + ": exit " + d + " leads to " + room_label(w.to) +
                             ", which has no way back (list " + d +
                             " in one_way if that is meant)");
    }
  }
}

void check_reachable(const WorldIndex& index, const std::vector<Way>& ways, Diagnostics& diags) {
  // Without the start room the search would reach nothing else, and each room would be reported.
  if (!index.room(rooms::start)) return;
  const std::set<int> reached = reachable_rooms(rooms::start, ways);
  for (const auto& [n, r] : index.rooms) {
    if (!reached.count(n)) {
      diags.error(r->pos, room_label(n) +
                              " cannot be reached from room 2 (by exits, doors or the "
                              "game's own passages)");
    }
  }
}

}  // namespace

void check_routes(const WorldSource& world, const WorldIndex& index, Diagnostics& diags) {
  check_doors(index, diags);
  if (!world.complete) return;
  const std::vector<Way> ways = room_ways(index);
  check_reachable(index, ways, diags);
  check_ways_back(ways, diags);
}

}  // namespace qv::world
