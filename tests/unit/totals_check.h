// The invariant every carrying test checks: the player's totals and every
// holder's contents equal what a recount of the object table gives.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "state/catalogue.h"
#include "state/game_state.h"

namespace qv::test {

// The objects that hold others and the location code of what they hold
// (object 54 keeps a tally of its own), written out here rather than taken
// from the game, so that a fault in the game's own mapping is not mirrored.
struct Holder {
  int object;
  int code;
};
inline constexpr Holder holders[] = {
    {objects::knapsack, 500},      {objects::socket, 501},    {objects::rope_surface, 502},
    {objects::blade_surface, 504}, {objects::hatch_box, 505}, {objects::pyramid_holder, 506},
    {objects::altar, 507},
};

// What lies at `code`: how many objects, and their sizes added up.
struct Contents {
  int count = 0;
  int load = 0;
};
inline Contents contents_at(const GameState& s, int code) {
  Contents c;
  for (int i = 1; i <= max_objects; ++i) {
    if (s.obj(i, col::location) != code) continue;
    ++c.count;
    c.load += s.obj(i, col::size);
  }
  return c;
}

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
  for (const Holder& h : holders) {
    const Contents inside = contents_at(s, h.code);
    compare("count of " + std::to_string(h.object), s.container_count[h.object], inside.count);
    compare("load of " + std::to_string(h.object), s.container_load[h.object], inside.load);
  }
  return ok ? ::testing::AssertionSuccess() : failure;
}

}  // namespace qv::test
