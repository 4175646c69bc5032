// Taking from the floor in its four forms: one object, everything, all but,
// and several named objects. The player starts in the sorting office (room
// 2) with the lamp, knapsack, surcoat, two keys, goblet, anvil, boulder,
// feather and brick lying about.
#include <gtest/gtest.h>

#include "state/catalogue.h"
#include "transfer_fixture.h"

namespace qv::transfer_test {
namespace {

using namespace extra;

// Clears an object out of the starting room so that a row can control what lies there. It goes
// through place(), so the object must not be in hand.
void away(TransferGame& t, int i) {
  t.place(i, rooms::witch_room);
}

// The limits hang on what is already carried. The anvil weighs exactly 100 and can be taken with
// empty hands or beside the weightless feather, but the lamp's 10 is enough to have it refused as
// too heavy. The brick weighs 60 and is refused as too much when the piano is in hand.
TEST(TransferTaking, OneObject) {
  run_cases({
      {"taken", nullptr, "take lamp", "Taken.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().location(lamp), loc::carried);
         // Taking moves the object and the totals together. The lamp adds 1 to the count and 10 to
         // the load, and the player's own weight goes from 69 to 79.
         EXPECT_EQ(t.s().carried_count, 1);
         EXPECT_EQ(t.s().carried_weight, 10);
         EXPECT_EQ(t.s().player_weight, 79);
       }},
      {"treasure scores", nullptr, "take goblet", "Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().score, 25); }},
      {"already carried", [](TransferGame& t) { t.hold(lamp); }, "take lamp",
       "You're already carrying a lamp.\n", nullptr},
      {"fixed object here", nullptr, "take boulder", "You can't take the boulder.\n", nullptr},
      {"elsewhere", nullptr, "take rod", "You don't see a metal rod here.\n", nullptr},
      {"weight exactly 100, hands empty", nullptr, "take anvil", "Taken.\n", nullptr},
      {"weight exactly 100 beside a weightless feather", [](TransferGame& t) { t.hold(feather); },
       "take anvil", "Taken.\n", nullptr},
      {"weight 100 with anything weighty carried", [](TransferGame& t) { t.hold(lamp); },
       "take anvil", "It's too heavy.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(anvil), rooms::start); }},
      {"over the limit", [](TransferGame& t) { t.hold(piano); }, "take brick",
       "You're carrying too much.\n", nullptr},
      {"two keys here", nullptr, "take key", "You must say which key you mean.\n", nullptr},
      {"one key here", [](TransferGame& t) { away(t, gold_key); }, "take key", "Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(silver_key), loc::carried); }},
      {"no key here",
       [](TransferGame& t) {
         // Both keys have to go. With one left, "take key" would pick it up, as the row before
         // shows.
         away(t, gold_key);
         away(t, silver_key);
       },
       "take key", "You don't see a key here.\n", nullptr},
      {"everything", [](TransferGame& t) { t.enter(rooms::dial_door); }, "take everything",
       "There's nothing to take.\n", nullptr},
  });
}

// An object seen in or on a holder at hand is taken by its name alone, as
// "take X from holder" would take it.
TEST(TransferTaking, ByNameOutOfAHolderAtHand) {
  run_cases({
      {"off a surface", nullptr, "take blade", "A rusty blade: Taken.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().location(blade), loc::carried);
         // The surface held one thing, so its count must fall to 0. A count left at 1 would
         // disagree with the object table.
         EXPECT_EQ(t.s().container_count[blade_surface], 0);
       }},
      {"out of the carried knapsack, points and all",
       [](TransferGame& t) {
         // The goblet's location is the knapsack, not the hands, even while the knapsack is
         // carried. So it can still be taken, and once it is in hand the score stands at 25.
         t.place(goblet, loc::in_knapsack);
         t.hold(knapsack);
       },
       "take goblet", "A silver goblet: Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().score, 25); }},
      {"several named, one from each holder", nullptr, "take rope and blade",
       "A rusty blade: Taken.\nA coil of rope: Taken.\n", nullptr},
      {"holder elsewhere", [](TransferGame& t) { t.place(blade_surface, rooms::witch_room); },
       "take blade", "You don't see a rusty blade here.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(blade), loc::on_blade_surface); }},
      {"too much to carry", [](TransferGame& t) { t.hold(anvil); }, "take blade",
       "A rusty blade: You're carrying too much.\n", nullptr},
      {"out of play", nullptr, "take label", "You don't see a label here.\n", nullptr},
      {"counted into the mechanism",
       [](TransferGame& t) {
         t.enter(rooms::passage_room);
         // The rod is out of play and the mechanism's count is raised by hand. The search goes by
         // where an object is, so a count alone does not make the rod visible.
         t.place(rod, loc::out_of_play);
         t.s().container_count[passage_mechanism] = 1;
       },
       "take rod", "You don't see a metal rod here.\n", nullptr},
      {"the one key in a holder",
       [](TransferGame& t) {
         t.enter(rooms::hatch_room);
         // The iron key starts in the box behind the hatch, and the hatch must be open for it to
         // be reached. The next row leaves it closed, gets "The hatch is closed." and finds the
         // key still in its box.
         t.s().hatch_open = 1;
       },
       "take key", "An iron key: Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(strange_key), loc::carried); }},
      {"behind the closed hatch", [](TransferGame& t) { t.enter(rooms::hatch_room); },
       "take iron key", "The hatch is closed.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(strange_key), loc::in_hatch_box); }},
      {"keys in two holders",
       [](TransferGame& t) {
         // The keys lie on two different surfaces. They must be counted across holders, or the
         // first one found would be taken without the question.
         t.place(gold_key, loc::on_blade_surface);
         t.place(silver_key, loc::on_rope_surface);
       },
       "take key", "You must say which key you mean.\n", nullptr},
      {"the rod leaves the socket",
       [](TransferGame& t) {
         t.enter(rooms::passage_room);
         t.place(rod, loc::in_socket);
         // The flag is set to match the rod's place in the socket. Taking the rod has to undo
         // both, and the socket's count, which place() brought to 1, must return to 0.
         t.s().rod_inserted = 1;
       },
       "take rod", "A metal rod: Taken.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().rod_inserted, 0);
         EXPECT_EQ(t.s().container_count[socket], 0);
       }},
      {"the pyramid frees its door",
       [](TransferGame& t) {
         t.enter(rooms::pyramid_door);
         t.place(pyramid, loc::in_pyramid_holder);
         // As with the rod, a flag goes along with the place of the object and has to be cleared
         // when the pyramid is taken out.
         t.s().pyramid_in_holder = 1;
       },
       "take pyramid", "A glass pyramid: Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().pyramid_in_holder, 0); }},
  });
}

// The counterpart of dropping the piano in this room, which opens the hatch.
TEST(TransferTaking, PianoClosesTheHatch) {
  TransferGame t;
  t.enter(rooms::hatch_room);
  // Set by hand so that the change to 0 is caused by the taking. The reply is the ordinary
  // "Taken." and says nothing about the hatch.
  t.s().hatch_open = 1;
  EXPECT_EQ(t.reply("take piano"), "Taken.\n");
  EXPECT_EQ(t.s().hatch_open, 0);
}

// The tally is a stored number and not a sum made when needed, so a take in these rooms has to
// lower it.
TEST(TransferTaking, BalanceRoomTallyFallsByTheWeightTaken) {
  TransferGame t;
  t.enter(rooms::balance_a_middle);
  t.s().weight_in_130_132 = 30;
  // place() does not touch the tally, so the 30 set above stays. The goblet weighs 8 and 30 - 8 =
  // 22 must remain.
  t.place(extra::goblet, 131);
  EXPECT_EQ(t.reply("take goblet"), "Taken.\n");
  EXPECT_EQ(t.s().weight_in_130_132, 22);
}

// The boulder is fixed and "all" passes over it without a line. Each other object is weighed
// against the load so far, and a refusal does not end the command.
TEST(TransferTaking, Everything) {
  run_cases({
      {"in ascending order against the running weight", nullptr, "take all",
       "A lamp: Taken.\n"
       "A knapsack: Taken.\n"
       "A surcoat: Taken.\n"
       "A silver key: Taken.\n"
       "A gold key: Taken.\n"
       "A silver goblet: Taken.\n"
       "An anvil: You're carrying too much.\n"
       "A feather: Taken.\n"
       "A brick: Taken.\n",
       [](TransferGame& t) {
         // Before the anvil the load is 28, and 100 more is over the limit, so it stays. The brick
         // still fits afterwards: 28 + 60 = 88. Eight objects are in hand, and the score is 25 for
         // the goblet and 5 for the feather.
         EXPECT_EQ(t.s().carried_count, 8);
         EXPECT_EQ(t.s().carried_weight, 88);
         EXPECT_EQ(t.s().score, 30);
         EXPECT_EQ(t.s().location(anvil), rooms::start);
       }},
      {"a heavy thing that cannot fit at all",
       [](TransferGame& t) {
         t.enter(rooms::hatch_room);
         // At 120 the piano is over the limit of 100 by itself, so even empty hands do not help.
         // The reply is then "too heavy" and not "carrying too much".
         t.s().obj(piano, col::weight) = 120;
       },
       "take all", "A small piano: It's too heavy.\n", nullptr},
      {"nothing portable", [](TransferGame& t) { t.enter(rooms::dial_door); }, "take all",
       "There's nothing to take.\n", nullptr},
  });
}

// Unlike plain "take all", this form gives the fixed boulder a line: at 150 it is over the limit
// by itself and is called too heavy. The anvil at 100 could be carried alone, so it gets "too
// much".
TEST(TransferTaking, AllBut) {
  run_cases({
      {"leaves the lamp; the fixed heavy boulder answers", nullptr, "take all but lamp",
       "A knapsack: Taken.\n"
       "A surcoat: Taken.\n"
       "A silver key: Taken.\n"
       "A gold key: Taken.\n"
       "A silver goblet: Taken.\n"
       "An anvil: You're carrying too much.\n"
       "A boulder: It's too heavy.\n"
       "A feather: Taken.\n"
       "A brick: Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(lamp), rooms::start); }},
      {"the only portable thing left: silence",
       [](TransferGame& t) {
         t.enter(rooms::dial_door);
         // The lamp is the one portable thing here and it is excluded, so nothing is printed at
         // all. The next row has nothing portable to begin with, and there the usual line appears.
         t.place(lamp, rooms::dial_door);
       },
       "take all but lamp", "", nullptr},
      {"nothing portable", [](TransferGame& t) { t.enter(rooms::dial_door); },
       "take everything except lamp", "There's nothing to take.\n", nullptr},
      {"two keys: both left",
       [](TransferGame& t) {
         t.enter(9);
         for (int i : {silver_key, gold_key, extra::goblet}) t.place(i, 9);
         // The seventeen toys are moved away first. Any that lay in room 9 would be taken too and
         // add its own line to the reply.
         for (int i = newt; i <= last_toy; ++i) t.place(i, rooms::witch_room);
       },
       "take all except key",
       "You didn't say which key to exclude, so I'll leave them all.\n"
       "A silver goblet: Taken.\n",
       [](TransferGame& t) {
         // The two keys leave the word undecided, so neither is taken. The notice comes first and
         // the goblet is still picked up.
         EXPECT_EQ(t.s().location(silver_key), 9);
         EXPECT_EQ(t.s().location(gold_key), 9);
       }},
      {"one key: that one left",
       [](TransferGame& t) {
         t.enter(9);
         // With one key in the room the word means that key and no notice is needed. The lamp is
         // excluded too but is not here. It gives no line, while "drop all but" reports an
         // exception that is not held.
         for (int i : {gold_key, extra::goblet}) t.place(i, 9);
         for (int i = newt; i <= last_toy; ++i) t.place(i, rooms::witch_room);
       },
       "take everything but key and lamp", "A silver goblet: Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(gold_key), 9); }},
  });
}

// Lines follow vocabulary order, and this form has its own refusals for a missing or a fixed
// object. The anvil comes before the brick, so it takes the whole limit of 100 and the brick's 60
// is too much. In "gold key and key" the gold key is taken first, which leaves the silver one as
// the only key that "key" can mean.
TEST(TransferTaking, SeveralNamedObjects) {
  run_cases({
      {"vocabulary order, not typed order", nullptr, "take goblet and lamp",
       "A lamp: Taken.\nA silver goblet: Taken.\n", nullptr},
      {"each refusal its own line", [](TransferGame& t) { t.hold(feather); },
       "take boulder rod feather lamp",
       "A lamp: Taken.\n"
       "I don't see a metal rod here.\n"
       "You don't need a boulder to complete this adventure.\n"
       "You're already carrying a feather.\n",
       nullptr},
      {"too much, never too heavy", nullptr, "take brick and anvil",
       "An anvil: Taken.\nA brick: You're carrying too much.\n", nullptr},
      {"a named key, then the other by the key word", nullptr, "take gold key and key",
       "A gold key: Taken.\nA silver key: Taken.\n", nullptr},
      {"the key word with two keys here", nullptr, "take key and lamp",
       "A lamp: Taken.\nYou must say which key you mean.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(silver_key), rooms::start); }},
      {"words that name nothing are passed over", nullptr, "take lamp and spoon",
       "A lamp: Taken.\n", nullptr},
  });
}

// "it" stands for the last noun phrase, and the several form leaves it be.
TEST(TransferTaking, ItAndTheLastNoun) {
  // Four commands run on one game because last_noun has to last from one to the next.
  TransferGame t;
  t.run("take lamp");
  EXPECT_EQ(t.s().last_noun, "lamp");
  t.run("take goblet and feather");
  // The list form took both objects but stored no noun. If it had, "it" would now mean the goblet
  // or the feather.
  EXPECT_EQ(t.s().last_noun, "lamp");
  // "it" becomes "lamp" and goes through the form for one object, hence the bare "Dropped." The
  // location checked below shows that the lamp was the object meant.
  EXPECT_EQ(t.reply("drop it"), "Dropped.\n");
  EXPECT_EQ(t.s().location(lamp), rooms::start);
}

}  // namespace
}  // namespace qv::transfer_test
