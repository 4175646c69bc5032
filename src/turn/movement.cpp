#include "turn/movement.h"

#include <optional>

#include "core/reply.h"
#include "describe/room.h"
#include "rules/balance.h"
#include "rules/barring.h"
#include "rules/imp.h"
#include "state/catalogue.h"

namespace qv {

namespace {

// What keeps the player where they are: the puzzles' rules in their order,
// then a closed door, then no exit at all. Returns what the command comes
// to, or nothing when the way is open.
std::optional<Next> barred(Game& g, int d, int to, const std::string& word) {
  GameState& s = g.s;
  const int here = s.current_room;
  const TriedMove move{here, to, word};
  for (const BarringRule& rule : barring_rules()) {
    if (const auto stopped = rule.bars(g, move)) return *stopped;
  }
  if (s.room_has_door && !s.door_open[here] && s.door_direction == d) {
    return reply(g, replies::nose_flattens);
  }
  if (to == 0) return reply(g, replies::cannot_go_that_way);
  return std::nullopt;
}

}  // namespace

int direction_of(const Vocabulary& v, const std::string& word) {
  if (word.empty()) return 0;
  // Side by side, without a bounds check at each, and the first byte tried
  // before the rest: every command that is one word comes here first.
  const auto same = [&](const std::string& w) {
    return w.size() == word.size() && w[0] == word[0] && w == word;
  };
  const auto words = v.direction_word.entries();
  const auto names = v.direction_name.entries();
  for (std::size_t d = 0; d < words.size(); ++d) {
    if (same(words[d]) || same(names[d])) return static_cast<int>(d) + 1;
  }
  return 0;
}

Next go_direction(Game& g, int d, const std::string& word) {
  GameState& s = g.s;
  const int to = s.exits[d];
  if (const auto blocked = barred(g, d, to, word)) return *blocked;

  s.previous_room = s.current_room;
  s.current_room = static_cast<num>(to);
  weigh_arrival(g);
  describe_room(g);
  imp_greets(g);
  return Next::top;
}

}  // namespace qv
