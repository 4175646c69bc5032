// Dropping in its four forms, the chasm, the worn objects, the hatch and the
// balance rooms.
#include <gtest/gtest.h>

#include "state/catalogue.h"
#include "state/display_name.h"
#include "transfer_fixture.h"

namespace qv::transfer_test {
namespace {

using namespace extra;

// The flag is set directly, with no wear command, so the "(being worn)" in the reply expected
// further down follows from the flag. hold() comes first because it charges the count and weight
// that the drop later takes off again.
void wear_knapsack(TransferGame& t) {
  t.hold(knapsack);
  t.s().knapsack_worn = 1;
}

void wear_surcoat(TransferGame& t) {
  t.hold(garment);
  t.s().garment_worn = 1;
}

// Rows don't affect one another, since run_cases builds a new game for each. A null setup leaves
// the player in the start room with empty hands; a null check leaves the reply and the recount of
// the totals as the whole test.
TEST(TransferDropping, OneObject) {
  run_cases({
      {"dropped", [](TransferGame& t) { t.hold(lamp); }, "drop lamp", "Dropped.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().location(lamp), rooms::start);
         // The player alone weighs 69 and the lamp 10, so hold() raises the total to 79 and the
         // drop must bring it back to 69.
         EXPECT_EQ(t.s().player_weight, 69);
       }},
      {"not carried", nullptr, "drop lamp", "You're not carrying it!\n", nullptr},
      {"beside the chasm it lands below",
       [](TransferGame& t) {
         t.hold(lamp);
         t.enter(rooms::chasm_near);
       },
       "drop lamp", "It plummets down out of sight.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(lamp), 86); }},
      {"two keys carried",
       [](TransferGame& t) {
         // The bare word "key" stands for the key in hand. With two held it is ambiguous and the
         // command is refused; in the next row one is held and the word settles on that one.
         t.hold(silver_key);
         t.hold(gold_key);
       },
       "drop key", "You must say which key you mean.\n", nullptr},
      {"one key carried", [](TransferGame& t) { t.hold(gold_key); }, "drop key", "Dropped.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(gold_key), rooms::start); }},
      {"the worn surcoat", wear_surcoat, "drop surcoat", "Dropped.\n",
       [](TransferGame& t) {
         // Dropping must also end the wearing, or the surcoat would still be named as worn while
         // lying on the floor.
         EXPECT_EQ(t.s().garment_worn, 0);
         EXPECT_EQ(display_name(t.s(), garment), "a surcoat");
       }},
      {"the piano opens the hatch in room 112",
       [](TransferGame& t) {
         // It takes both the piano and this room to open the hatch: the next row drops the same
         // piano in the start room and the flag stays 0.
         t.hold(piano);
         t.enter(rooms::hatch_room);
       },
       "drop piano", "Dropped.\n", [](TransferGame& t) { EXPECT_EQ(t.s().hatch_open, 1); }},
      {"the piano elsewhere opens nothing", [](TransferGame& t) { t.hold(piano); }, "drop piano",
       "Dropped.\n", [](TransferGame& t) { EXPECT_EQ(t.s().hatch_open, 0); }},
      {"weight 5 in room 134",
       [](TransferGame& t) {
         t.hold(knapsack);
         t.enter(rooms::balance_b_middle);
       },
       "drop knapsack", "Dropped.\n",
       [](TransferGame& t) {
         // The knapsack's 5 must leave one total and enter the other: the player goes from 74 back
         // to 69 while the rooms' total shows 5.
         EXPECT_EQ(t.s().weight_in_133_135, 5);
         EXPECT_EQ(t.s().player_weight, 69);
       }},
  });
}

TEST(TransferDropping, Everything) {
  run_cases({
      {"each with its line",
       [](TransferGame& t) {
         // The goblet is picked up first, yet the lamp heads the expected reply: the lines don't
         // follow the order of picking up.
         t.hold(goblet);
         t.hold(lamp);
       },
       "drop all", "A lamp: Dropped.\nA silver goblet: Dropped.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().carried_count, 0);
         // The goblet's 25 points are owed while it is carried, so letting go of it must take the
         // score from 25 back to 0.
         EXPECT_EQ(t.s().score, 0);
       }},
      {"beside the chasm",
       [](TransferGame& t) {
         t.hold(lamp);
         t.hold(goblet);
         // Assigning the room number skips the record that enter() reads, so the landing place has
         // to be supplied by hand on the next line.
         t.s().current_room = rooms::chasm_far;  // the far side lands below too
         t.s().landing_location = 86;
       },
       "drop everything",
       "A lamp: It plummets down out of sight.\n"
       "A silver goblet: It plummets down out of sight.\n",
       nullptr},
      {"empty hands", nullptr, "drop all", "I've got nothing to drop.\n", nullptr},
      {"the worn knapsack keeps its marker in the line", wear_knapsack, "drop all",
       "A knapsack (being worn): Dropped.\n",
       [](TransferGame& t) {
         // The reply still carries the marker but the name afterwards does not, so the line's name
         // has to be made before the wearing ends.
         EXPECT_EQ(display_name(t.s(), knapsack), "a knapsack");
         EXPECT_EQ(t.s().knapsack_worn, 0);
       }},
  });
}

TEST(TransferDropping, AllBut) {
  run_cases({
      {"keeps the lamp",
       [](TransferGame& t) {
         for (int i : {lamp, goblet, feather}) t.hold(i);
       },
       "drop all but lamp", "A silver goblet: Dropped.\nA feather: Dropped.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(lamp), loc::carried); }},
      {"two keys carried: both kept",
       [](TransferGame& t) {
         // An ambiguous "key" is harmless in an exclusion: instead of refusing the command, it
         // keeps both keys, says so before the first drop, and the lamp still goes.
         for (int i : {lamp, silver_key, gold_key}) t.hold(i);
       },
       "drop all but key",
       "You didn't say which key to exclude, so I'll keep them all.\n"
       "A lamp: Dropped.\n",
       nullptr},
      {"one key carried: that one kept",
       [](TransferGame& t) {
         // With a single key in hand "key" means that key, so no notice is printed.
         for (int i : {lamp, gold_key}) t.hold(i);
       },
       "drop everything except key", "A lamp: Dropped.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(gold_key), loc::carried); }},
      {"only the kept object in hand", [](TransferGame& t) { t.hold(lamp); }, "drop all but lamp",
       "There's nothing to drop.\n", nullptr},
      // Mend: the report follows the exclusion list alone, after the drops
      // and before the closing line.
      {"a kept object not held is reported",
       [](TransferGame& t) {
         // The feather gives the command something to drop. Without it the "nothing to drop" line
         // would close the reply, as in the next row.
         t.hold(lamp);
         t.hold(feather);
       },
       "drop all but lamp and goblet", "A feather: Dropped.\nYou're not holding a silver goblet.\n",
       nullptr},
      {"nothing held at all", nullptr, "drop all but goblet and lamp",
       "You're not holding a lamp.\n"
       "You're not holding a silver goblet.\n"
       "There's nothing to drop.\n",
       nullptr},
      {"one object named twice is reported once", nullptr, "drop all but goblet and cup",
       "You're not holding a silver goblet.\nThere's nothing to drop.\n", nullptr},
  });
}

TEST(TransferDropping, SeveralNamedObjects) {
  run_cases({
      {"vocabulary order with refusals", [](TransferGame& t) { t.hold(lamp); },
       "drop goblet and lamp", "A lamp: Dropped.\nYou're not carrying a silver goblet.\n", nullptr},
      {"the key word with two keys",
       [](TransferGame& t) {
         // The refusal for "key" covers that word alone; the lamp named beside it is still
         // dropped.
         for (int i : {lamp, silver_key, gold_key}) t.hold(i);
       },
       "drop lamp and key", "A lamp: Dropped.\nYou must say which key you mean.\n", nullptr},
      {"the worn surcoat", wear_surcoat, "drop surcoat and lamp",
       "You're not carrying a lamp.\nA surcoat (being worn): Dropped.\n",
       [](TransferGame& t) { EXPECT_EQ(display_name(t.s(), garment), "a surcoat"); }},
  });
}

}  // namespace
}  // namespace qv::transfer_test
