// The puzzles' rules that keep the player where they are: a table of hooks
// that movement tries, in order, before the door and the missing exit.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/game.h"

namespace qv {

// A move the player tries: from `here` towards `to` (0: no exit that way),
// by the direction word typed.
struct TriedMove {
  int here;
  int to;
  const std::string& word;
};

// One puzzle's rule: what the move comes to when the rule stops it (a
// reply, or a death), or nothing.
struct BarringRule {
  const char* name;
  std::optional<Next> (*bars)(Game& g, const TriedMove& move);
};

// Every barring rule, in the order they are tried.
std::span<const BarringRule> barring_rules();

}  // namespace qv
