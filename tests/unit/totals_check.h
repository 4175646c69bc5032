// The invariant every carrying test checks: the player's totals and every
// holder's contents equal what a recount of the object table gives.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "state/catalogue.h"
#include "state/game_state.h"
#include "transfer/containers.h"

namespace qv::test {

// The objects that hold others (object 54 keeps a tally of its own).
inline constexpr int holders[] = {objects::knapsack,   objects::socket,    objects::surface_11,
                                  objects::surface_37, objects::hatch_box, objects::container_62,
                                  objects::altar};

// `awards` is the part of the score not owed to carried objects.
inline ::testing::AssertionResult totals_match_recount(const GameState& s, int awards) {
  int count = 0, weight = 0, points = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) != loc::carried) continue;
    ++count;
    weight += s.obj(i, col::weight);
    points += s.obj(i, col::points);
  }
  auto failure = ::testing::AssertionFailure();
  bool ok = true;
  auto compare = [&](const std::string& what, int kept, int recounted) {
    if (kept == recounted) return;
    ok = false;
    failure << what << " is " << kept << " but a recount gives " << recounted << "; ";
  };
  compare("carried_count", s.carried_count, count);
  compare("carried_weight", s.carried_weight, weight);
  compare("player_weight", s.player_weight, weight + player_own_weight);
  compare("score", s.score, points + awards);
  for (int h : holders) {
    compare("count of " + std::to_string(h), s.container_count[h], count_at(s, holder_code(h)));
    compare("load of " + std::to_string(h), s.container_load[h], load_at(s, holder_code(h)));
  }
  return ok ? ::testing::AssertionSuccess() : failure;
}

}  // namespace qv::test
