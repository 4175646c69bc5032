// Putting things through the opening of room 26: they land in room 116.
#include <gtest/gtest.h>

#include "transfer_fixture.h"

namespace qv::transfer_test {
namespace {

using namespace extra;

// Neither step runs a command, so the reply that follows holds the output of the tested command
// alone.
void at_the_opening(TransferGame& t, std::initializer_list<int> held) {
  t.enter(rooms::opening_room);
  for (int i : held) t.hold(i);
}

TEST(TransferOpening, PutThrough) {
  run_cases({
      {"drops out of sight",
       [](TransferGame& t) {
         at_the_opening(t, {lamp, goblet});
       },
       "put goblet through opening", "A silver goblet: It drops out of sight.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().location(goblet), rooms::opening_landing);
         // The lamp is held as well, to show that the totals lose the goblet's share and no more:
         // count 2 to 1, carried weight 18 to 10, player 87 to 79, and score 25 to 0.
         EXPECT_EQ(t.s().carried_count, 1);
         EXPECT_EQ(t.s().carried_weight, 10);
         EXPECT_EQ(t.s().player_weight, 79);
         EXPECT_EQ(t.s().score, 0);
       }},
      {"the piano never fits", [](TransferGame& t) { at_the_opening(t, {piano}); },
       "put piano through opening", "A small piano: You just fail to squeeze it through.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(piano), loc::carried); }},
      {"all, only the piano held", [](TransferGame& t) { at_the_opening(t, {piano}); },
       "put all through opening",
       "A small piano: You just fail to squeeze it through.\n"
       "You've got nothing to put through it!\n",
       nullptr},
      {"all but",
       [](TransferGame& t) {
         // The goblet is held and excluded, so it gets no line at all; the target after "through"
         // is not taken for part of the exclusion.
         at_the_opening(t, {lamp, goblet, feather});
       },
       "put all but goblet through opening",
       "A lamp: It drops out of sight.\nA feather: It drops out of sight.\n", nullptr},
      {"several, with refusals",
       [](TransferGame& t) {
         // Typed as goblet, piano, lamp, the objects are answered as lamp, piano, goblet, and
         // neither refusal stops the others from being handled.
         at_the_opening(t, {lamp, piano});
       },
       "put goblet piano lamp through opening",
       "A lamp: It drops out of sight.\n"
       "A small piano: You just fail to squeeze it through.\n"
       "A silver goblet: You don't have it.\n",
       nullptr},
      {"the key word with two keys",
       [](TransferGame& t) {
         // With two keys in hand the word can't be settled, so the line is headed by the general
         // name "A key" and neither key is chosen.
         at_the_opening(t, {silver_key, gold_key});
       },
       "put key through opening", "A key: You must say which one you mean.\n", nullptr},
      {"the worn knapsack",
       [](TransferGame& t) {
         at_the_opening(t, {knapsack});
         t.s().knapsack_worn = 1;
       },
       "put knapsack through opening", "A knapsack (being worn): It drops out of sight.\n",
       [](TransferGame& t) {
         // As with dropping, the reply names the knapsack as worn, but the flag and the marker
         // must both be gone once it has left the hands.
         EXPECT_EQ(t.s().knapsack_worn, 0);
         EXPECT_EQ(display_name(t.s(), knapsack), "a knapsack");
       }},
      {"it",
       [](TransferGame& t) {
         at_the_opening(t, {lamp});
         // The setup runs no command that would leave a noun behind, so the one "it" refers to is
         // set by hand.
         t.s().last_noun = "lamp";
       },
       "put it through opening", "A lamp: It drops out of sight.\n", nullptr},
      {"nothing named", [](TransferGame& t) { at_the_opening(t, {lamp}); },
       "put spoon through opening", "I don't understand \"spoon\".\n", nullptr},
      {"no such target", [](TransferGame& t) { at_the_opening(t, {lamp}); },
       "put lamp through hole", "I don't seem to recognise \"hole\".\n", nullptr},
      {"the opening elsewhere", [](TransferGame& t) { t.hold(lamp); }, "put lamp through opening",
       "I don't see a narrow opening here.\n", nullptr},
      {"through anything else",
       [](TransferGame& t) {
         // The door is a known object, so the reply differs from the one for an unknown word such
         // as "hole" and from the one for an opening that is elsewhere.
         t.enter(rooms::dial_door);
         t.hold(lamp);
       },
       "put lamp through door", "Why would you want to do that?\n", nullptr},
      {"an opening outside room 26",
       [](TransferGame& t) {
         // Having the opening present is not enough: moved to the start room it is recognised, but
         // the command still fails because the room is not 26.
         t.hold(lamp);
         t.place(opening, rooms::start);
       },
       "put lamp through opening", "You can't seem to manage that.\n", nullptr},
  });
}

// What was in the knapsack travels with it, and its weight never counted.
TEST(TransferOpening, TheKnapsackTakesItsContentsAlong) {
  TransferGame t;
  at_the_opening(t, {knapsack, goblet});
  // Run as a real command so that the goblet leaves the hands; "put all" then finds the knapsack
  // alone and prints one line.
  t.run("put goblet in knapsack");
  EXPECT_EQ(t.reply("put all through opening"), "A knapsack: It drops out of sight.\n");
  EXPECT_EQ(t.s().location(knapsack), rooms::opening_landing);
  // The goblet keeps the code for being inside the knapsack and is not given the landing room. It
  // travels because its location names its holder, which has moved.
  EXPECT_EQ(t.s().location(goblet), loc::in_knapsack);
  EXPECT_EQ(t.s().carried_weight, 0);
  EXPECT_TRUE(totals_recount(t.s()));
}

}  // namespace
}  // namespace qv::transfer_test
