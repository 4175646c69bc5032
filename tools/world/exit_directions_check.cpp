#include "world/exit_directions_check.h"

#include <algorithm>
#include <vector>

#include "world/directions.h"

namespace qv::world {

namespace {

constexpr int compass_points = 8;  // n ne e se s sw w nw, then u d in out

bool listed(const std::vector<WaySource>& list, int direction) {
  return std::any_of(list.begin(), list.end(),
                     [&](const WaySource& w) { return w.direction == direction; });
}

// The directions of r's exits to room `to`; an exit where the door lies
// is never used, so it does not count.
std::vector<int> exits_to(const RoomSource& r, int to) {
  std::vector<int> found;
  for (const WaySource& e : r.exits) {
    if (e.to != to || (r.door && r.door->direction == e.direction)) continue;
    found.push_back(e.direction);
  }
  return found;
}

std::string words(const std::vector<int>& directions) {
  std::string out;
  for (const int d : directions) out += (out.empty() ? "" : " and ") + direction_word(d);
  return out;
}

}  // namespace

int opposite_direction(int d) {
  if (d >= 1 && d <= compass_points) return (d - 1 + compass_points / 2) % compass_points + 1;
  if (d > compass_points && d <= direction_count) return d % 2 == 1 ? d + 1 : d - 1;
  return 0;
}

void check_exit_directions(const WorldIndex& index, Diagnostics& diags) {
  for (const auto& [n, r] : index.rooms) {
    for (const WaySource& e : r->exits) {
      const RoomSource* beyond = index.room(e.to);
      if (!beyond || e.to == n || listed(r->bent, e.direction)) continue;
      if (r->door && r->door->direction == e.direction) continue;
      const std::vector<int> back = exits_to(*beyond, n);
      const std::vector<int> forth = exits_to(*r, e.to);
      // A second way there ("out" beside "s") is answered by the first.
      const bool answered = std::any_of(forth.begin(), forth.end(), [&](int d) {
        return std::find(back.begin(), back.end(), opposite_direction(d)) != back.end();
      });
      if (back.empty() || answered) continue;
      const std::string d = direction_word(e.direction);
      diags.warning(e.pos, room_label(n) + ": exit " + d + " leads to " + room_label(e.to) +
                               ", whose way back is " + words(back) + ", not " +
                               direction_word(opposite_direction(e.direction)) + " (list " + d +
                               " in bent if that is meant)");
    }
  }
}

}  // namespace qv::world
