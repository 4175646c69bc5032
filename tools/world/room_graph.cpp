#include "world/room_graph.h"

#include <algorithm>
#include <map>

#include "state/catalogue.h"

namespace qv::world {

namespace {

bool in_range(int r, int first, int last) {
  return r >= first && r <= last;
}

// The sphere finds the cube in rooms 58..89 and 91, never in room 90.
constexpr int cube_found_last = 89;

// The room an object starts in, or 0.
int start_room(const WorldIndex& index, int object) {
  const ObjectSource* o = index.object(object);
  if (!o) return 0;
  const int code = o->column(col::location);
  return index.room(code) ? code : 0;
}

bool leads(const RoomSource& r, int to) {
  if (r.door && r.door->to == to) return true;
  return std::any_of(r.exits.begin(), r.exits.end(),
                     [&](const WaySource& e) { return e.to == to; });
}

class WayCollector {
 public:
  explicit WayCollector(const WorldIndex& index) : index_(index) {}

  std::vector<Way> collect() {
    for (const auto& [n, r] : index_.rooms) add_room(*r);
    add_imp();
    add_balance();
    add_shifting_rooms();
    add_teleports();
    return std::move(ways_);
  }

 private:
  void add_room(const RoomSource& r) {
    for (const WaySource& e : r.exits) {
      if (!index_.room(e.to) || (r.door && r.door->direction == e.direction)) continue;
      const bool one_way = std::any_of(r.one_way.begin(), r.one_way.end(), [&](const WaySource& w) {
        return w.direction == e.direction;
      });
      ways_.push_back({WayKind::exit, r.number, e.to, e.direction, "", e.pos, one_way});
    }
    if (r.door && index_.room(r.door->to)) {
      ways_.push_back(
          {WayKind::door, r.number, r.door->to, r.door->direction, "", r.door->pos, false});
    }
    if (r.passage && index_.room(r.passage->to)) {
      ways_.push_back({WayKind::special, r.number, r.passage->to, r.passage->direction,
                       "hidden passage", r.passage->pos, false});
    }
  }

  void special(int from, int to, const std::string& label, bool on_map = true) {
    const RoomSource* r = index_.room(from);
    if (!r || !index_.room(to)) return;
    ways_.push_back({WayKind::special, from, to, 0, label, r->pos, false, on_map});
  }

  // The right answer moves the player from the Imp's room to the room
  // beyond it.
  void add_imp() { special(rooms::imp_room, rooms::beyond_imp, "answer the Number Imp"); }

  // Moves into the balance rooms that land elsewhere, each taken only
  // when the room has the way it redirects.
  void add_balance() {
    const auto redirect = [&](int from, int toward, int lands, const std::string& label) {
      const RoomSource* r = index_.room(from);
      if (r && leads(*r, toward)) special(from, lands, label);
    };
    redirect(rooms::balance_approach, rooms::balance_a_first, rooms::balance_138, "balance tipped");
    redirect(rooms::balance_136, rooms::balance_a_last, rooms::balance_a_middle, "balance tips");
    redirect(rooms::balance_a_first, rooms::balance_b_last, rooms::balance_b_first, "too light");
    redirect(rooms::balance_b_first, rooms::balance_a_last, rooms::balance_a_first, "too light");
  }

  // Arriving in any of the shifting rooms lands in the next of the cycle.
  void add_shifting_rooms() {
    for (int r = rooms::shifting_first; r <= rooms::shifting_last; ++r) {
      const int next = r == rooms::shifting_last ? rooms::shifting_first : r + 1;
      special(r, next, "shifts");
    }
  }

  // Rubbing the sphere in rooms 58..91 takes the player to the cube (when
  // it lies in 58..89 or 91); rubbing the cube takes the player to the
  // pyramid (when it lies in 116..125). Drawn from where each object
  // starts.
  void add_teleports() {
    const int sphere = start_room(index_, objects::sphere);
    const int cube = start_room(index_, objects::cube);
    const int pyramid = start_room(index_, objects::pyramid);
    if (sphere && cube &&
        (in_range(cube, rooms::sphere_range_first, cube_found_last) ||
         cube == rooms::sphere_range_last)) {
      const int drawn = in_range(sphere, rooms::sphere_range_first, rooms::sphere_range_last)
                            ? sphere
                            : rooms::sphere_range_first;
      for (int r = rooms::sphere_range_first; r <= rooms::sphere_range_last; ++r) {
        special(r, cube, "rub the sphere", r == drawn);
      }
    }
    if (cube && pyramid &&
        in_range(pyramid, rooms::pyramid_range_first, rooms::pyramid_range_last)) {
      for (const auto& [n, r] : index_.rooms) special(n, pyramid, "rub the cube", n == cube);
    }
  }

  const WorldIndex& index_;
  std::vector<Way> ways_;
};

}  // namespace

std::vector<Way> room_ways(const WorldIndex& index) {
  return WayCollector(index).collect();
}

namespace {

// Rooms the engine treats as one place when it comes to going back: the
// shifting rooms, and the Number Imp's room with the room beyond it.
int place_of(int r) {
  if (r >= rooms::shifting_first && r <= rooms::shifting_last) return rooms::shifting_first;
  if (r == rooms::beyond_imp) return rooms::imp_room;
  return r;
}

bool walkable(const Way& w) {
  return w.kind != WayKind::special || w.direction != 0;
}

}  // namespace

bool leads_back(const std::vector<Way>& ways, int from, int to) {
  const int here = place_of(from);
  const int there = place_of(to);
  if (here == there) return true;
  return std::any_of(ways.begin(), ways.end(), [&](const Way& b) {
    return walkable(b) && place_of(b.from) == there && place_of(b.to) == here;
  });
}

std::set<int> reachable_rooms(int start, const std::vector<Way>& ways) {
  std::multimap<int, int> next;
  for (const Way& w : ways) next.emplace(w.from, w.to);
  std::set<int> seen{start};
  std::vector<int> todo{start};
  while (!todo.empty()) {
    const int r = todo.back();
    todo.pop_back();
    const auto [first, last] = next.equal_range(r);
    for (auto it = first; it != last; ++it) {
      if (seen.insert(it->second).second) todo.push_back(it->second);
    }
  }
  return seen;
}

}  // namespace qv::world
