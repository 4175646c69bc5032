// The two magic words, waving, and rubbing: the lamp, and the sphere and the
// cube that carry the player away.
#include <gtest/gtest.h>

#include "verbs_fixture.h"

namespace qv::verbs_test {
namespace {

// In the word's room with its document understood and the shimmer held.
void ready_for_brazbor(Play& p) {
  p.go_to(rooms::chasm_near);
  p.potion_drunk();
  p.understood(parchment);
  p.hold(shimmering_object);
}
// The counterpart for the other word: the same potion and shimmer, but the scroll in place of the
// parchment and the witch's room in place of room 87.
void ready_for_kraznya(Play& p) {
  p.go_to(rooms::witch_room);
  p.potion_drunk();
  p.understood(scroll);
  p.hold(shimmering_object);
}

// Each refusal starts from a state where the word would work and spoils it: the room, the
// document, the shimmer or the first use. A word that fails is just echoed in quotes like any
// other speech and, as these rows have no check, must leave the saved state alone.
TEST(VerbsMagic, SayTable) {
  run_cases({
      {"brazbor in its room", ready_for_brazbor, "say brazbor", "Text 43.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.brazbor_said, 1);
         EXPECT_EQ(p.s.room_alt[rooms::chasm_near], 1);
         // The record number is 74 for the alternate text just as for the room's extra text, so
         // the number alone cannot show that the new text was loaded. The first line of the buffer
         // does.
         EXPECT_EQ(p.s.text_record, 74);
         EXPECT_TRUE(buffer_reads(p.s, "Alternate text of room 87."));
       }},
      {"brazbor a second time",
       [](Play& p) {
         ready_for_brazbor(p);
         // Success leaves both the flag and the room's alternate text set, so both are set here to
         // give the state a second try would meet.
         p.s.brazbor_said = 1;
         p.s.room_alt[rooms::chasm_near] = 1;
       },
       "say brazbor", "\"brazbor\"\n"},
      {"brazbor with the shimmer on the floor",
       [](Play& p) {
         ready_for_brazbor(p);
         p.place(shimmering_object, rooms::chasm_near);
       },
       "say brazbor", "\"brazbor\"\n"},
      {"brazbor without the parchment understood",
       [](Play& p) {
         p.go_to(rooms::chasm_near);
         p.hold(shimmering_object);
       },
       "say brazbor", "\"brazbor\"\n"},
      {"brazbor elsewhere",
       [](Play& p) {
         ready_for_brazbor(p);
         p.go_to(rooms::chasm_far);
       },
       "say brazbor", "\"brazbor\"\n"},
      {"kraznya in brazbor's room",
       [](Play& p) {
         ready_for_brazbor(p);
         // With the scroll understood too, the document and the shimmer are both in order for
         // kraznya. Only the room is wrong, so the echo must be due to the room.
         p.understood(scroll);
       },
       "say kraznya", "\"kraznya\"\n"},
      {"kraznya in its room", ready_for_kraznya, "say kraznya", "Text 56.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.kraznya_said, 1);
         EXPECT_EQ(p.s.room_alt[rooms::witch_room], 1);
         EXPECT_TRUE(buffer_reads(p.s, "Alternate text of room 106."));
       }},
      {"kraznya a second time",
       [](Play& p) {
         ready_for_kraznya(p);
         // Only the flag is set, not the room's alternate text: having been said is enough on its
         // own to stop the word.
         p.s.kraznya_said = 1;
       },
       "say kraznya", "\"kraznya\"\n"},
      {"kraznya without the scroll understood",
       [](Play& p) {
         p.go_to(rooms::witch_room);
         p.hold(shimmering_object);
       },
       "say kraznya", "\"kraznya\"\n"},
      {"any other words", nullptr, "say hello there", "\"hello there\"\n"},
      {"a noun", nullptr, "say lamp", "\"lamp\"\n"},
  });
}

TEST(VerbsMagic, WaveTable) {
  run_cases({
      {"on the floor", nullptr, "wave vase", "First you must HAVE a vase.\n"},
      {"the shimmer",
       [](Play& p) {
         // Waving the shimmer prints a record of its own. Room 87 has an extra text, so the check
         // can see that its record number, 74, is back afterwards.
         p.go_to(rooms::chasm_near);
         p.hold(shimmering_object);
       },
       "wave shimmer", "Text 45.\n", [](Play& p) { EXPECT_EQ(p.s.text_record, 74); }},
      {"the dagger", [](Play& p) { p.hold(sharp_object); }, "wave dagger",
       "You wave it about aggressively, achieving nothing in the process.\n"},
      {"anything else", [](Play& p) { p.hold(vase); }, "wave vase",
       "You wave a vase, but feel rather silly as you do so.\n"},
  });
}

// Holding the sphere in `room`, with the cube at `cube_at`.
std::function<void(Play&)> sphere_in(int room, int cube_at) {
  return [=](Play& p) {
    p.go_to(room);
    p.hold(sphere);
    p.place(cube, cube_at);
  };
}
// Holding the cube, with the pyramid at `pyramid_at`.
std::function<void(Play&)> cube_with_pyramid_at(int pyramid_at) {
  return [=](Play& p) {
    p.hold(cube);
    p.place(pyramid, pyramid_at);
  };
}
// Used as the check of the rows that travel. They need one, because a row without a check must
// leave the saved state unchanged, and the current room changes here.
std::function<void(Play&)> arrives_in(int room) {
  return [=](Play& p) { EXPECT_EQ(p.s.current_room, room); };
}

// The rows sit on the edges of the ranges. For the sphere, rooms 58 and 91 work while 57 and 92 do
// not, for the player and for the cube alike, and a cube in room 90 is refused although it lies
// between them. For the pyramid, rooms 116 and 125 work while 115 and 126 do not.
TEST(VerbsMagic, RubTable) {
  run_cases({
      {"on the floor", nullptr, "rub lamp", "First you must HAVE a lamp.\n"},
      {"the lamp",
       [](Play& p) {
         p.go_to(rooms::chasm_near);
         p.hold(lamp);
       },
       "rub lamp", "Text 46.\n", [](Play& p) { EXPECT_EQ(p.s.text_record, 74); }},
      {"anything else", [](Play& p) { p.hold(vase); }, "rub vase",
       "I've heard of strange people, but rubbing a vase!\n"},
      {"the sphere below its rooms", sphere_in(57, 60), "rub sphere", "Nothing happens.\n"},
      {"the sphere above its rooms", sphere_in(92, 60), "rub sphere", "Nothing happens.\n"},
      {"the sphere, cube held",
       [](Play& p) {
         // sphere_in returns a setup, which is called at once. The cube's room 61 is only a
         // stopover: holding it moves it to the hands, and that must win over any journey.
         sphere_in(60, 61)(p);
         p.hold(cube);
       },
       "rub sphere", "The cube vibrates in your hand.\n"},
      {"the sphere, cube in the knapsack held",
       [](Play& p) {
         sphere_in(60, loc::in_knapsack)(p);
         // The cube's location is the same code whether the knapsack is held or lying about.
         // Holding the knapsack is the only difference from the next row, where nothing happens.
         p.hold(knapsack);
       },
       "rub sphere", "You feel the knapsack give a little jump.\n"},
      {"the sphere, cube in the knapsack on the floor", sphere_in(60, loc::in_knapsack),
       "rub sphere", "Nothing happens.\n"},
      {"the sphere, cube in room 90", sphere_in(60, 90), "rub sphere", "Nothing happens.\n"},
      {"the sphere, cube below its rooms", sphere_in(60, 57), "rub sphere", "Nothing happens.\n"},
      {"the sphere, cube above its rooms", sphere_in(60, 92), "rub sphere", "Nothing happens.\n"},
      {"the sphere, cube in room 58", sphere_in(91, 58), "rub sphere",
       "Text 47.\n\nRoom 58\nThe description of room 58.\nBeside you there lies the door and a "
       "cube.\n",
       arrives_in(58)},
      {"the sphere, cube in room 91", sphere_in(58, 91), "rub sphere",
       "Text 47.\n\nRoom 91\nThe description of room 91.\nBeside you there lies a cube.\n",
       arrives_in(91)},
      {"the cube, pyramid held",
       [](Play& p) {
         cube_with_pyramid_at(120)(p);
         // Room 120 lies within the pyramid's range, but picking the pyramid up replaces that
         // location, so the cube must answer with the vibration instead of a journey.
         p.hold(pyramid);
       },
       "rub cube", "The pyramid vibrates in your hand.\n"},
      {"the cube, pyramid in the knapsack held",
       [](Play& p) {
         cube_with_pyramid_at(loc::in_knapsack)(p);
         p.hold(knapsack);
       },
       "rub cube", "You feel the knapsack give a little jump.\n"},
      {"the cube, pyramid outside its rooms", cube_with_pyramid_at(115), "rub cube",
       "Nothing happens.\n"},
      {"the cube, pyramid above its rooms", cube_with_pyramid_at(126), "rub cube",
       "Nothing happens.\n"},
      {"the cube, pyramid in room 116", cube_with_pyramid_at(116), "rub cube",
       "Text 63.\n\nRoom 116\nThe description of room 116.\nBeside you there lies a pyramid.\n",
       arrives_in(116)},
      {"the cube, pyramid in room 125", cube_with_pyramid_at(125), "rub cube",
       "Text 63.\n\nRoom 125\nThe description of room 125.\nBeside you there lies a pyramid.\n",
       arrives_in(125)},
  });
}

TEST(VerbsMagic, MagicWordsWorkOnceInTheirOwnRooms) {
  Play p;
  EXPECT_EQ(p.say("say brazbor"), "\"brazbor\"\n");
  p.go_to(rooms::chasm_near);
  p.potion_drunk();
  p.understood(parchment);
  // The room and the parchment are now right, so the missing shimmer alone makes this an echo. A
  // failed try must not use the word up, as it works two lines further on.
  EXPECT_EQ(p.say("say brazbor"), "\"brazbor\"\n");  // the shimmer is not held
  p.hold(shimmering_object);
  EXPECT_EQ(p.say("say brazbor"), "Text 43.\n");
  EXPECT_EQ(p.s.brazbor_said, 1);
  EXPECT_EQ(p.s.room_alt[rooms::chasm_near], 1);
  // The alternate text is printed after the normal description, not instead of it, and stays for
  // later looks.
  EXPECT_EQ(p.say("look"),
            "Room 87\nThe description of room 87.\nAlternate text of room 87.\n"
            "Beside you there lies a bridge and a chasm.\n");
  EXPECT_EQ(p.say("say brazbor"), "\"brazbor\"\n");
  EXPECT_EQ(p.say("say kraznya"), "\"kraznya\"\n");
  EXPECT_EQ(p.say("wave shimmer"), "Text 45.\n");
  EXPECT_TRUE(totals_recount(p.s));
}

// The sphere leaves everything in the hands behind, with the accounting of a
// drop: the totals and the score follow, and what was worn is worn no more.
TEST(VerbsMagic, TheSphereLeavesEverythingBehind) {
  Play p;
  // The load is put together by commands, so the worn flags, the carried totals and the pebble's
  // place in the knapsack are the game's own work and not the builders'.
  p.say("take knapsack");
  p.say("wear knapsack");
  p.say("take helmet");
  p.say("wear helmet");
  p.say("take crown");
  p.say("take pebble");
  p.say("put pebble in knapsack");
  p.go_to(60);
  p.hold(sphere);
  p.place(cube, 90);
  // A first try with the cube in room 90 must do nothing, and so leave the load in the hands for
  // the real journey below.
  EXPECT_EQ(p.say("rub sphere"), "Nothing happens.\n");
  p.place(cube, 91);
  const std::string reply = p.say("rub sphere");
  // Only the start of the reply is compared: the text of the journey and the heading of the room
  // reached.
  EXPECT_EQ(reply.rfind("Text 47.\n\nRoom 91\n", 0), 0u) << reply;
  EXPECT_EQ(p.s.current_room, 91);
  // The objects stay in room 60, where the sphere was rubbed, not in room 91 where the player
  // arrives. The pebble keeps its knapsack code, so it stays behind with the knapsack without
  // being moved itself.
  for (int i : {knapsack, garment, crown, sphere}) EXPECT_EQ(p.s.location(i), 60) << i;
  EXPECT_EQ(p.s.location(pebble), loc::in_knapsack);
  EXPECT_EQ(p.s.knapsack_worn, 0);
  EXPECT_EQ(p.s.garment_worn, 0);
  EXPECT_EQ(display_name(p.s, knapsack), "a knapsack");
  EXPECT_EQ(display_name(p.s, garment), "a helmet!");
  EXPECT_EQ(p.s.carried_count, 0);
  // The crown's 50 points were counted while it was carried and must go when it is left behind. No
  // document or potion award was earned, so the score returns to 0.
  EXPECT_EQ(p.s.score, 0);
  EXPECT_TRUE(totals_recount(p.s));
  EXPECT_EQ(p.say("i"), "You're carrying nothing.\n");
}

TEST(VerbsMagic, TheCubeCarriesThePlayerToThePyramid) {
  Play p;
  p.say("take cube");
  p.say("take crown");
  p.place(pyramid, 120);
  const std::string reply = p.say("rub cube");
  EXPECT_EQ(reply.rfind("Text 63.\n\nRoom 120\n", 0), 0u) << reply;
  // Unlike the sphere, the cube leaves only itself behind, in room 2. The crown travels in the
  // hands, so the carried count goes from 2 to 1 and the crown's 50 points remain.
  EXPECT_EQ(p.s.location(cube), 2);
  EXPECT_EQ(p.s.location(crown), loc::carried);
  EXPECT_EQ(p.s.current_room, 120);
  EXPECT_EQ(p.s.carried_count, 1);
  EXPECT_EQ(p.s.score, 50);
  EXPECT_TRUE(totals_recount(p.s));
}

// The cube can be rubbed anywhere, a balance room too: it weighs on the
// balance there as a dropped cube would.
TEST(VerbsMagic, TheCubeLeftOnABalanceWeighsOnIt) {
  Play p;
  p.go_to(rooms::balance_a_middle);
  p.hold(cube);
  // Room 120 is a destination the cube accepts. The cube has to leave the hands for this test to
  // mean anything, and it does so only when the journey takes place.
  p.place(pyramid, 120);
  // Read after the cube is in the hands and before it is rubbed, so the difference is what the
  // journey adds: the cube's own weight, once.
  const num before = p.s.weight_in_130_132;
  p.say("rub cube");
  EXPECT_EQ(p.s.location(cube), rooms::balance_a_middle);
  EXPECT_EQ(p.s.weight_in_130_132, before + p.s.obj(cube, col::weight));
}

}  // namespace
}  // namespace qv::verbs_test
