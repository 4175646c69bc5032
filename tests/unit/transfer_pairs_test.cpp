// The witch, and the other verb-and-preposition pairs.
#include <gtest/gtest.h>

#include "transfer_fixture.h"

namespace qv::transfer_test {
namespace {

using namespace extra;

// The combination is fixed at 437 because one reply quotes it. With whatever number a new game
// has, that text could not be written into the table.
void with_the_witch(TransferGame& t) {
  t.enter(rooms::witch_room);
  t.s().dial_combination = 437;
}

// Builds on the setup above, since the combination is still needed, and adds the flag that makes
// the witch answer questions.
void won_over(TransferGame& t) {
  with_the_witch(t);
  t.s().kraznya_said = 1;
}

// The flag for the magic word decides first: without it the witch spits, and the number does not
// count as told.
TEST(TransferPairs, AskAbout) {
  run_cases({
      {"before the magic word", with_the_witch, "ask witch about dial",
       "The witch replies by spitting at you.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().witch_told_number, 0); }},
      {"won over", won_over, "ask witch about dial", "The witch mumbles, \"Try number 437 \"\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().witch_told_number, 1);
         // The first answer sets witch_told_number, and this second question in the same game must
         // meet it. A separate row would start again with the flag at 0.
         EXPECT_EQ(t.reply("ask witch about dial"),
                   "The witch says, \"I've already told you about that, dearie\".\n");
       }},
      {"another topic", won_over, "ask witch about lamp",
       "The witch says, \"I can't tell you anything about that, dearie\".\n", nullptr},
      {"not the witch", [](TransferGame& t) { t.hold(lamp); }, "ask lamp about dial",
       "I've heard of strange people, but talking to a lamp!\n", nullptr},
      {"the witch elsewhere", nullptr, "ask witch about dial",
       "I don't see a wizened witch here.\n", nullptr},
      {"it is not looked up",
       [](TransferGame& t) {
         won_over(t);
         // With "dial" as the last noun, replacing "it" would bring out the number. The reply
         // quotes "it" instead, which shows that the topic is read as typed.
         t.s().last_noun = "dial";
       },
       "ask witch about it", "I don't understand \"it\".\n", nullptr},
      {"an unknown asker", with_the_witch, "ask cauldron about dial",
       "I don't understand \"cauldron\".\n", nullptr},
  });
}

// Both nouns must be known, but the second need not be at hand: "kill lamp with rod" is answered
// although the rod is not in this room, as the fill row shows. Fill repeats the words as typed,
// "the goblet", while the replies about missing things use the full name. "go quickly to door"
// prints nothing. Pairs with no meaning of their own, such as "drop lamp in knapsack", must leave
// the lamp where it was.
TEST(TransferPairs, KillFillGoAndTheRest) {
  run_cases({
      {"the witch", with_the_witch, "kill witch with blade",
       "Surely you wouldn't kill a poor old defenceless lady!\n", nullptr},
      {"not alive", nullptr, "kill lamp with rod", "But it's not alive in the first place!\n",
       nullptr},
      {"the victim elsewhere", nullptr, "kill witch with lamp",
       "I don't see a wizened witch here.\n", nullptr},
      {"the weapon is no noun", with_the_witch, "kill witch with spoon",
       "I don't understand \"spoon\".\n", nullptr},
      {"the victim is no noun", with_the_witch, "kill cat with lamp",
       "I don't understand \"cat\".\n", nullptr},
      {"fill, as typed", nullptr, "fill goblet with feather",
       "You can't fill the goblet with the feather.\n", nullptr},
      {"fill something elsewhere", nullptr, "fill rod with lamp", "I don't see a metal rod here.\n",
       nullptr},
      {"fill with nothing known", nullptr, "fill goblet with water",
       "I don't understand \"water\".\n", nullptr},
      {"go to", nullptr, "go quickly to door", "", nullptr},
      {"drop in", [](TransferGame& t) { t.hold(lamp); }, "drop lamp in knapsack",
       "You'll have to put that another way.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(lamp), loc::carried); }},
      {"take with", nullptr, "take lamp with goblet", "You'll have to put that another way.\n",
       nullptr},
  });
}

}  // namespace
}  // namespace qv::transfer_test
