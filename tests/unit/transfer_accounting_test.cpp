// Sequences of takes, drops and puts: after every step the carried totals,
// the score and the holders' counts and loads must equal a recount of the
// object table, whatever the order of the steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/catalogue.h"
#include "transfer_fixture.h"

namespace qv::transfer_test {
namespace {

struct Step {
  int room;  // 0: stay where the player is
  const char* command;
};

struct Sequence {
  const char* name;
  std::vector<int> held_at_start;
  std::vector<Step> steps;
};

const Sequence sequences[] = {
    {"floor",
     {},
     {{0, "take lamp"},
      {0, "take goblet"},
      {0, "drop lamp"},
      {0, "take all"},
      {0, "drop all but goblet and feather"},
      {0, "take lamp and knapsack and brick"},
      {0, "drop feather and goblet"},
      {0, "take everything but anvil"},
      {0, "drop all"},
      {0, "take all"},
      {0, "drop everything"}}},
    {"knapsack",
     {},
     {{0, "take knapsack"},
      {0, "take goblet and feather and lamp"},
      {0, "put goblet in knapsack"},
      {0, "put feather and lamp in knapsack"},
      {0, "take goblet from knapsack"},
      {0, "put all in knapsack"},
      {0, "drop knapsack"},
      {0, "take all from knapsack"},
      {0, "put all but lamp in knapsack"},
      {0, "take knapsack"},
      {0, "take all from knapsack but feather"},
      {0, "drop all"},
      {0, "take all"}}},
    {"surfaces",
     {},
     {{0, "take rope from table"},
      {0, "take blade from shelf"},
      {0, "put rope on shelf"},
      {0, "put blade and rope on table"},
      {0, "take lamp and goblet"},
      {0, "put all on shelf"},
      {0, "take all from table"},
      {0, "take all from shelf"},
      {0, "put all but lamp on table"},
      {0, "take goblet from table"}}},
    {"balance rooms",
     {lamp, extra::goblet, extra::feather, knapsack},
     {{131, "drop lamp"},
      {0, "drop goblet and feather"},
      {0, "take lamp"},
      {0, "put goblet in knapsack"},
      {0, "take goblet"},
      {0, "drop all"},
      {134, "take lamp"},
      {0, "drop lamp"},
      {131, "take all"},
      {0, "drop all but knapsack"},
      {0, "take everything"}}},
    {"the opening and the chasm",
     {knapsack, extra::feather, piano, rod},
     {{0, "put feather in knapsack"},
      {26, "put knapsack through opening"},
      {0, "put piano and rod through opening"},
      {0, "put all through opening"},
      {87, "drop piano"},
      {0, "drop all"}}},
    {"rod, socket and mechanism",
     {lamp},
     {{93, "take rod"},
      {0, "put rod in socket"},
      {0, "take rod from socket"},
      {0, "put rod and lamp in socket"},
      {0, "take all from socket"},
      {0, "put rod in mechanism"},
      {0, "take rod from mechanism"}}},
    {"hatch, urn and keys",
     {lamp, piano},
     {{112, "drop piano"},
      {0, "take key from locker"},
      {0, "put lamp in locker"},
      {0, "take piano"},
      {0, "drop piano"},
      {0, "take all from locker"},
      {0, "put key in locker"},
      {23, "take pyramid"},
      {0, "put pyramid in urn"},
      {0, "take pyramid from urn"},
      {0, "put all in urn"}}},
};

TEST(TransferAccounting, EveryStepKeepsTheTotalsEqualToARecount) {
  for (const Sequence& seq : sequences) {
    SCOPED_TRACE(seq.name);
    TransferGame t;
    for (int i : seq.held_at_start) t.hold(i);
    ASSERT_TRUE(totals_recount(t.s()));
    for (const Step& step : seq.steps) {
      SCOPED_TRACE(step.command);
      if (step.room != 0) t.enter(step.room);
      const std::vector<std::string> reply = t.run(step.command);
      EXPECT_FALSE(reply.empty());
      EXPECT_TRUE(totals_recount(t.s()));
    }
  }
}

// The balance tallies follow what lies on each side, dropped and taken.
TEST(TransferAccounting, BalanceTalliesFollowDropsAndTakes) {
  TransferGame t;
  GameState& s = t.s();
  for (int i : {lamp, extra::goblet, extra::feather}) t.hold(i);
  t.enter(rooms::balance_a_middle);
  t.run("drop lamp and goblet");
  EXPECT_EQ(s.weight_in_130_132, 18);
  t.run("take lamp");
  EXPECT_EQ(s.weight_in_130_132, 8);
  EXPECT_EQ(s.weight_in_133_135, 0);
  t.enter(rooms::balance_b_middle);
  t.run("drop all");  // the lamp (10) and the feather (0)
  EXPECT_EQ(s.weight_in_133_135, 10);
  t.run("take all");
  EXPECT_EQ(s.weight_in_133_135, 0);
  EXPECT_EQ(s.weight_in_130_132, 8);
  EXPECT_TRUE(totals_recount(s));
}

// Mend: a tally is a weight lying on one side, so taking away something that
// was never counted there (dropped on the other side and carried over, or
// placed there by the world) leaves it at zero, never below.
TEST(TransferAccounting, BalanceTallyNeverGoesNegative) {
  TransferGame t;
  GameState& s = t.s();
  t.enter(rooms::balance_a_middle);
  t.place(extra::brick, 131);
  t.run("take brick");
  EXPECT_EQ(s.weight_in_130_132, 0);
  t.hold(lamp);
  t.run("drop lamp");
  EXPECT_EQ(s.weight_in_130_132, 10);
}

// Rooms 129 and 136 are beside the balances, not on them.
TEST(TransferAccounting, TakingBesideTheBalancesChangesNoTally) {
  for (int room : {129, 136}) {
    TransferGame t;
    t.s().current_room = static_cast<num>(room);
    t.s().landing_location = static_cast<num>(room);
    t.place(lamp, room);
    t.s().weight_in_130_132 = 7;
    t.s().weight_in_133_135 = 9;
    EXPECT_EQ(t.reply("take lamp"), "Taken.\n");
    EXPECT_EQ(t.reply("drop lamp"), "Dropped.\n");
    EXPECT_EQ(t.s().weight_in_130_132, 7);
    EXPECT_EQ(t.s().weight_in_133_135, 9);
  }
}

// The score follows the treasures: points come with them and leave with them.
TEST(TransferAccounting, ScoreFollowsTheTreasuresCarried) {
  TransferGame t;
  GameState& s = t.s();
  t.run("take goblet and feather");
  EXPECT_EQ(s.score, 30);
  t.run("take knapsack");
  t.run("put goblet in knapsack");
  EXPECT_EQ(s.score, 5);
  t.run("take goblet from knapsack");
  EXPECT_EQ(s.score, 30);
  t.run("drop all");
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.carried_count, 0);
  EXPECT_EQ(s.carried_weight, 0);
  EXPECT_EQ(s.player_weight, 69);
}

// Mend: the holders' counts and loads are recounted from what lies inside,
// so a count that had drifted (a hand-made save, a world that puts things
// inside at the start) is put right by the next put or take, and a take can
// never drive it below zero.
TEST(TransferAccounting, ADriftedHolderCountIsPutRight) {
  TransferGame t;
  GameState& s = t.s();
  s.container_count[rope_surface] = 0;  // the rope still lies on the table
  s.container_load[rope_surface] = 0;
  EXPECT_EQ(t.reply("take rope from table"), "A coil of rope: Taken.\n");
  EXPECT_EQ(s.container_count[rope_surface], 0);
  EXPECT_EQ(s.container_load[rope_surface], 0);

  s.location(extra::goblet) = loc::in_knapsack;  // inside, but never counted
  t.run("take knapsack");
  EXPECT_EQ(t.reply("take goblet from knapsack"), "A silver goblet: Taken.\n");
  EXPECT_TRUE(totals_recount(s));
}

// Object 54 keeps its own tally: the single put leaves it alone, put all
// counts the rod in, and its code is shared with everything out of play.
TEST(TransferAccounting, TheMechanismKeepsItsOwnCount) {
  {
    TransferGame t;
    t.enter(rooms::passage_room);
    t.hold(rod);
    t.run("put rod in mechanism");
    EXPECT_EQ(t.s().container_count[passage_mechanism], 0);
    EXPECT_EQ(t.s().container_load[passage_mechanism], 0);
    EXPECT_EQ(t.reply("take rod from mechanism"), "There's nothing to take from the mechanism.\n");
  }
  {
    TransferGame t;
    t.enter(rooms::passage_room);
    t.hold(rod);
    t.run("put all in mechanism");
    EXPECT_EQ(t.s().container_count[passage_mechanism], 1);
    EXPECT_EQ(t.s().container_load[passage_mechanism], 4);
    EXPECT_EQ(t.s().location(rod), loc::out_of_play);
    EXPECT_EQ(t.reply("take rod from mechanism"), "There's nothing there!\n");
    EXPECT_TRUE(totals_recount(t.s()));
  }
}

}  // namespace
}  // namespace qv::transfer_test
