// The lamp, and the two things that can be worn.
#include <gtest/gtest.h>

#include "verbs_fixture.h"

namespace qv::verbs_test {
namespace {

// Shared by the table and the played-through test, so both hold the lamp to the same name, suffix
// included.
const char* const lit_name = "a lamp (providing light)";

// The lamp starts the game unlit, so holding it is all that the "light" and "already off" rows
// need.
void lamp_held(Play& p) {
  p.hold(lamp);
}
// Sets the flag directly instead of saying "light lamp". The rows for an already lit lamp and for
// dousing then do not depend on the lighting verb working.
void lamp_lit(Play& p) {
  p.hold(lamp);
  p.s.lamp_lit = 1;
}

// Lighting and dousing ask only whether the object is in the hands: a lamp at the player's feet
// and one in room 3 get the same refusal. The successful rows check the flag and the displayed
// name together, since the name must follow the flag both ways.
TEST(VerbsLight, LightAndExtinguishTable) {
  run_cases({
      {"the lamp on the floor", nullptr, "light lamp", "First you must HAVE a lamp.\n"},
      {"the lamp elsewhere", [](Play& p) { p.place(lamp, 3); }, "light lamp",
       "First you must HAVE a lamp.\n"},
      {"the lamp", lamp_held, "light lamp", "Lit.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.lamp_lit, 1);
         EXPECT_EQ(display_name(p.s, lamp), lit_name);
       }},
      {"the lamp, lit", lamp_lit, "light lamp", "It's already lit.\n"},
      {"anything else held", [](Play& p) { p.hold(vase); }, "light vase",
       "I've heard of some strange people, but lighting a vase!\n"},
      {"dousing on the floor", nullptr, "extinguish lamp", "First you must HAVE a lamp.\n"},
      {"dousing", lamp_lit, "extinguish lamp", "Doused.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.lamp_lit, 0);
         EXPECT_EQ(display_name(p.s, lamp), "a lamp");
       }},
      {"dousing, off", lamp_held, "extinguish lamp", "It's already off.\n"},
      {"dousing anything else", [](Play& p) { p.hold(vase); }, "extinguish vase",
       "I don't see the sense in extinguishing a vase.\n"},
  });
}

// The dark room shows itself as soon as the lamp is lit, and stays lit.
TEST(VerbsLight, TheLampLightsTheDarkAtOnce) {
  Play p;
  p.hold(lamp);
  // Room 5 is dark in the fixture. The lamp is already in the hands but unlit, so the arrival
  // itself shows nothing that the next reply could be confused with.
  p.go_to(5);
  EXPECT_EQ(p.say("look"), "It's very dark in here.\n");
  // In the lit room 2 the reply ends after "Lit."; here the room's description must follow in the
  // same reply, without a "look".
  EXPECT_EQ(p.say("light lamp"), "Lit.\nRoom 5\nThe description of room 5.\n");
  EXPECT_EQ(p.say("look"), "Room 5\nThe description of room 5.\n");
  EXPECT_EQ(p.say("i"), "You're carrying a lamp (providing light).\n");
  // Dousing is not symmetrical: it prints no word about the dark, which shows only at the next
  // "look".
  EXPECT_EQ(p.say("extinguish lamp"), "Doused.\n");
  EXPECT_EQ(p.say("look"), "It's very dark in here.\n");
}

TEST(VerbsLight, TheLampLightsAndItsNameFollows) {
  Play p;
  EXPECT_EQ(p.say("light lamp"), "First you must HAVE a lamp.\n");
  // The lamp is picked up by command here, so the lit and doused names are also checked on a lamp
  // that went through the game's own taking.
  p.say("take lamp");
  EXPECT_EQ(p.say("light lamp"), "Lit.\n");
  EXPECT_EQ(display_name(p.s, lamp), lit_name);
  EXPECT_EQ(p.say("examine lamp"), "The lamp is shining brightly.\n");
  EXPECT_EQ(p.say("light lamp"), "It's already lit.\n");
  EXPECT_EQ(p.say("extinguish lamp"), "Doused.\n");
  EXPECT_EQ(p.say("extinguish lamp"), "It's already off.\n");
  EXPECT_EQ(display_name(p.s, lamp), "a lamp");
}

// A worn thing is still a carried one: its location is the hands and a separate flag says that it
// is worn. Both are set, so that the starting state agrees with the totals.
void knapsack_worn(Play& p) {
  p.hold(knapsack);
  p.s.knapsack_worn = 1;
}
void helmet_worn(Play& p) {
  p.hold(garment);
  p.s.garment_worn = 1;
}

// Wearing and removing tell three refusals apart: the object is not here, it is here but not held,
// or it is held but cannot be worn. The lamp's verbs give one answer for the first two.
TEST(VerbsWear, WearAndRemoveTable) {
  run_cases({
      {"absent", [](Play& p) { p.place(knapsack, 3); }, "wear knapsack",
       "I don't see a knapsack here.\n"},
      {"on the floor", nullptr, "wear knapsack", "First you must HAVE a knapsack!\n"},
      {"the knapsack", [](Play& p) { p.hold(knapsack); }, "wear knapsack", "Worn.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.knapsack_worn, 1);
         EXPECT_EQ(display_name(p.s, knapsack), "a knapsack (being worn)");
       }},
      {"the knapsack, worn", knapsack_worn, "wear knapsack", "You're already wearing it!\n"},
      {"the helmet", [](Play& p) { p.hold(garment); }, "wear helmet", "Worn.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.garment_worn, 1);
         // The exclamation mark belongs to the helmet's own name, so the suffix comes after it.
         // Taking the helmet off must give back "a helmet!", mark included.
         EXPECT_EQ(display_name(p.s, garment), "a helmet! (being worn)");
       }},
      {"the helmet, worn", helmet_worn, "wear helmet", "You're already wearing it!\n"},
      {"anything else", [](Play& p) { p.hold(vase); }, "wear vase",
       "I've heard of some weirdos, but trying to wear a vase!\n"},
      {"removing, absent", [](Play& p) { p.place(knapsack, 3); }, "remove knapsack",
       "I don't see a knapsack here.\n"},
      {"removing, on the floor", nullptr, "remove knapsack", "First you must HAVE a knapsack!\n"},
      {"removing the knapsack", knapsack_worn, "remove knapsack", "Removed.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.knapsack_worn, 0);
         EXPECT_EQ(display_name(p.s, knapsack), "a knapsack");
       }},
      {"removing the knapsack, not worn", [](Play& p) { p.hold(knapsack); }, "remove knapsack",
       "You're not wearing it!\n"},
      {"removing the helmet", helmet_worn, "remove helmet", "Removed.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.garment_worn, 0);
         EXPECT_EQ(display_name(p.s, garment), "a helmet!");
       }},
      {"removing anything else", [](Play& p) { p.hold(vase); }, "remove vase",
       "How do you remove a vase?\n"},
  });
}

TEST(VerbsWear, TheKnapsackIsWornAndKeepsItsName) {
  Play p;
  EXPECT_EQ(p.say("wear knapsack"), "First you must HAVE a knapsack!\n");
  p.say("take knapsack");
  EXPECT_EQ(p.say("wear knapsack"), "Worn.\n");
  EXPECT_EQ(p.say("wear knapsack"), "You're already wearing it!\n");
  EXPECT_EQ(display_name(p.s, knapsack), "a knapsack (being worn)");
  EXPECT_EQ(p.say("remove knapsack"), "Removed.\n");
  EXPECT_EQ(p.say("remove knapsack"), "You're not wearing it!\n");
  EXPECT_EQ(display_name(p.s, knapsack), "a knapsack");
  p.say("wear knapsack");
  // Letting go of a worn knapsack needs no "remove" first, but must clear the flag and the suffix
  // as removing would. The knapsack is then worn again so that "drop" is put to the same test as
  // "let go".
  EXPECT_EQ(p.say("let go knapsack"), "Okay.\n");
  EXPECT_EQ(p.s.knapsack_worn, 0);
  EXPECT_EQ(display_name(p.s, knapsack), "a knapsack");
  p.say("take knapsack");
  p.say("wear knapsack");
  p.say("drop knapsack");
  EXPECT_EQ(display_name(p.s, knapsack), "a knapsack");
  // Two rounds of taking, wearing and releasing must leave nothing behind in the carried totals.
  EXPECT_TRUE(totals_recount(p.s));
}

}  // namespace
}  // namespace qv::verbs_test
