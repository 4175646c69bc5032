// The remaining one-object verbs: refusals, the potion, the gingerbread,
// the piano, the dial, the verbs that turn into movement and letting go.
#include <gtest/gtest.h>

#include "verbs_fixture.h"

namespace qv::verbs_test {
namespace {

// Run as a case's setup, this puts the vase in the hands before the command, so that put, jump and
// enter give their refusals for a carried object and not those for a vase on the floor.
void vase_held(Play& p) {
  p.hold(vase);
}
// Room 3 is not the start room (go east leads there), so the vase exists but is out of sight, and
// verbs that look for it first answer that they don't see it.
void vase_elsewhere(Play& p) {
  p.place(vase, 3);
}

// Each verb's first test and fallback reply, with the vase (a plain object)
// on the floor, in the hands or in another room.
TEST(VerbsOther, RefusalTable) {
  run_cases({
      {"put, held", vase_held, "put vase", "You must tell me where to put a vase.\n"},
      {"put, on the floor", nullptr, "put vase", "First you must HAVE a vase.\n"},
      {"put, elsewhere", vase_elsewhere, "put vase", "First you must HAVE a vase.\n"},
      {"kill", nullptr, "kill vase", "How do you kill a vase?\n"},
      {"kill, elsewhere", vase_elsewhere, "kill vase", "I don't see a vase here.\n"},
      {"go through", nullptr, "go through jug",
       "You hit your head against the jug as you attempt that!\n"},
      {"go through, elsewhere", vase_elsewhere, "go through vase", "I don't see a vase here.\n"},
      {"turn", vase_held, "turn vase", "I see no point in turning a vase.\n"},
      {"turn, elsewhere", vase_elsewhere, "turn vase", "I don't see a vase here.\n"},
      {"pour", nullptr, "pour vase", "I've heard of some strange people, but pouring a vase!\n"},
      {"pour, elsewhere", vase_elsewhere, "pour vase", "I don't see a vase here.\n"},
      {"empty", nullptr, "empty vase", "You can't empty a vase.\n"},
      {"empty, elsewhere", vase_elsewhere, "empty vase", "I don't see a vase here.\n"},
      {"fill", nullptr, "fill vase", "You don't need to fill a vase for the moment.\n"},
      {"fill, elsewhere", vase_elsewhere, "fill vase", "I don't see a vase here.\n"},
      {"jump, held", vase_held, "jump vase", "How can you jump something you're carrying!\n"},
      {"jump the chasm", [](Play& p) { p.go_to(rooms::chasm_near); }, "jump chasm",
       "I would deem that inadvisable!\n"},
      {"jump", nullptr, "jump vase", "How do you jump a vase?\n"},
      {"jump, elsewhere", vase_elsewhere, "jump vase", "I don't see a vase here.\n"},
      {"climb", nullptr, "climb vase", "You can't climb a vase.\n"},
      {"climb, elsewhere", vase_elsewhere, "climb vase", "I don't see a vase here.\n"},
      {"ask", nullptr, "ask jug", "What do you want to ask the jug about?\n"},
      {"ask, elsewhere", vase_elsewhere, "ask vase", "I don't see a vase here.\n"},
      {"eat", vase_held, "eat vase", "I don't think it would agree with you!\n"},
      {"eat, elsewhere", vase_elsewhere, "eat vase", "I don't see a vase here.\n"},
      {"drink", nullptr, "drink vase", "Don't be daft!\n"},
      {"drink, elsewhere", vase_elsewhere, "drink vase", "I don't see a vase here.\n"},
      {"enter, held", vase_held, "enter vase", "You can't when you're holding it!\n"},
      {"enter", nullptr, "enter vase", "How do you propose to enter a vase?\n"},
      {"enter, elsewhere", vase_elsewhere, "enter vase", "I don't see a vase here.\n"},
      {"enter the opening in an ordinary room", nullptr, "enter opening",
       "How do you propose to enter an opening?\n"},
      {"lock the door", nullptr, "lock door", "You must tell me what to lock it with.\n"},
      {"lock the door, far from any door", [](Play& p) { p.place(door, 3); }, "lock door",
       "You must tell me what to lock it with.\n"},
      {"lock", vase_elsewhere, "lock vase", "You can't lock it.\n"},
      {"unlock the door", nullptr, "unlock door", "You must tell me what to unlock it with.\n"},
      {"unlock", vase_elsewhere, "unlock vase", "It's not locked.\n"},
      {"go, no direction", nullptr, "go banana", "Please put that another way.\n"},
      {"go, a noun", nullptr, "go vase", "Please put that another way.\n"},
      {"go to somewhere says nothing", nullptr, "go to door", ""},
      {"go to nowhere says nothing", nullptr, "go to the banana", ""},
      {"play", nullptr, "play vase", "Okay, just tell me how you play a vase?\n"},
      {"play, elsewhere", vase_elsewhere, "play vase", "I don't see a vase here.\n"},
      {"cross", nullptr, "cross vase", "How do you cross a vase?\n"},
      {"cross the bridge away from the chasm", [](Play& p) { p.place(bridge, rooms::start); },
       "cross bridge", "How do you cross a bridge?\n"},
      {"cross, elsewhere", vase_elsewhere, "cross vase", "I don't see a vase here.\n"},
      {"let go, on the floor", nullptr, "let go vase", "First you must HAVE a vase.\n"},
  });
}

// Builds a setup that only moves the player. The room is captured by value because the returned
// function runs later, when this call has ended.
std::function<void(Play&)> at(int room) {
  return [=](Play& p) { p.go_to(room); };
}
// Builds a check to run after the command, since a reply with the right room text would not prove
// that current_room had changed too.
std::function<void(Play&)> arrives_in(int room) {
  return [=](Play& p) { EXPECT_EQ(p.s.current_room, room); };
}
// The command was handed on as a direction word that leads nowhere here.
std::function<void(Play&)> handed_on_as(const char* word) {
  // Only the pointer is captured, so callers must pass text that outlives the table, as the string
  // literals below do.
  return [=](Play& p) {
    // Finding "n" here after "enter archway" proves that the verb rewrote the command. The reply
    // could not show it, as it is the same for any direction that leads nowhere.
    EXPECT_EQ(p.s.command_text, word);
    EXPECT_EQ(p.s.current_room, rooms::start);
  };
}
void door_20_open(Play& p) {
  // The door has to be opened by a command first: while it is closed, the same verb in the same
  // room only bumps the player's nose. The reply to that command is not part of the case.
  p.go_to(rooms::button_door_b);
  p.say("open door");
}

// The four verbs that turn into movement; each costs one move in all.
TEST(VerbsOther, RedirectTable) {
  // Shared by the rows whose direction has no exit; their checks tell them apart by the word
  // handed on.
  const char* const nowhere = "You can't go that way.\n";
  // The object entered decides the direction: the wardrobe gives "in", the archway "n", the tunnel
  // "s", and the opening "d" in rooms 92 and 140, while in an ordinary room the opening is refused
  // (see RefusalTable). Where the direction does lead somewhere, the reply is the usual arrival
  // text, as from "go east" to room 3.
  run_cases({
      {"go east", nullptr, "go east", "Room 3\nThe description of room 3.\n", arrives_in(3)},
      {"go e", nullptr, "go e", "Room 3\nThe description of room 3.\n", arrives_in(3)},
      {"go down", nullptr, "go down", "Room 141\nThe description of room 141.\n", arrives_in(hub)},
      {"go north, no way", nullptr, "go north", nowhere, handed_on_as("n")},
      {"through an open door", door_20_open, "go through door",
       "Room 58\nThe description of room 58.\nBeside you there lies the door.\n", arrives_in(58)},
      {"through a closed door", at(rooms::button_door_b), "go through door",
       "Your nose bumps into the closed door as you try that.\n"},
      {"enter the wardrobe", nullptr, "enter wardrobe", nowhere, handed_on_as("in")},
      {"enter the archway", nullptr, "enter archway", nowhere, handed_on_as("n")},
      {"enter the tunnel", nullptr, "enter tunnel", nowhere, handed_on_as("s")},
      {"enter the hole in room 110", at(rooms::two_way_entrance_west), "enter hole",
       "Room 109\nThe description of room 109.\n", arrives_in(109)},
      {"enter the hole in room 129",
       [](Play& p) {
         p.go_to(rooms::balance_approach);
         // The hole is put into room 129 by hand so that the verb finds it there. The way is
         // barred all the same, and the player must still be in the room afterwards.
         p.place(two_way_entrance, rooms::balance_approach);
       },
       "enter hole", "An unseen force stops you.\n", arrives_in(rooms::balance_approach)},
      {"enter the opening in room 92", at(rooms::transition_92), "enter opening", nowhere,
       [](Play& p) { EXPECT_EQ(p.s.command_text, "d"); }},
      {"enter the opening in room 140", at(rooms::transition_140), "enter opening", nowhere,
       [](Play& p) { EXPECT_EQ(p.s.command_text, "d"); }},
      {"cross the bridge north",
       [](Play& p) {
         p.go_to(rooms::chasm_near);
         // This makes the crossing possible: the last row gives the same command in the same room
         // without it and gets text 44 in place of room 88.
         p.s.brazbor_said = 1;
       },
       "cross bridge",
       "Room 88\nThe description of room 88.\nBeside you there lies a bridge and a chasm.\n",
       arrives_in(rooms::chasm_far)},
      {"cross the bridge south",
       [](Play& p) {
         p.go_to(rooms::chasm_near);
         p.s.brazbor_said = 1;
         // Walks over to room 88 first, so that crossing the bridge now has to mean south. The
         // expected reply names room 87 without its description, as the player is returning to it.
         p.say("n");
       },
       "cross bridge", "Room 87\nBeside you there lies a bridge and a chasm.\n",
       arrives_in(rooms::chasm_near)},
      {"cross the bridge unprotected", at(rooms::chasm_near), "cross bridge", "Text 44.\n", nullptr,
       true},
  });
}

// Builds a setup with the player and object i together in room 87, so that the object is within
// reach of the verb.
std::function<void(Play&)> in_87_with(int i) {
  return [=](Play& p) {
    p.go_to(rooms::chasm_near);
    p.place(i, rooms::chasm_near);
  };
}

TEST(VerbsOther, StoryTable) {
  // These rows check the state as well as the reply. The gingerbread and the piano rows expect 74
  // in text_record although texts 57 and 39 were shown, and so does the potion row in the same
  // room after text 14: showing a story text must not leave its own number there.
  run_cases({
      {"eat the gingerbread", in_87_with(gingerbread), "eat gingerbread", "Text 57.\n",
       [](Play& p) { EXPECT_EQ(p.s.text_record, 74); }},
      {"play the piano", in_87_with(piano), "play piano", "Text 39.\n",
       [](Play& p) { EXPECT_EQ(p.s.text_record, 74); }},
      {"turn the dial", nullptr, "turn dial",
       "You spin it round, and it stops at a random number.\n",
       [](Play& p) {
         // The number is random, so only its limits can be fixed: 1 to 1000, both included, and
         // not the combination.
         EXPECT_GE(p.s.dial_setting, 1);
         EXPECT_LE(p.s.dial_setting, 1000);
         EXPECT_NE(p.s.dial_setting, p.s.dial_combination);
       }},
      {"drink the potion from the floor", nullptr, "drink potion", "Text 14.\n",
       [](Play& p) {
         // The potion is used up and the label takes its place: one goes out of play, the other
         // turns up in the room with its listed and portable columns set to 1.
         EXPECT_EQ(p.s.potion_drunk, 1);
         EXPECT_EQ(p.s.score, 10);
         EXPECT_EQ(p.s.location(potion), loc::out_of_play);
         EXPECT_EQ(p.s.location(label), rooms::start);
         EXPECT_EQ(p.s.obj(label, col::listed), 1);
         EXPECT_EQ(p.s.obj(label, col::portable), 1);
         // The potion was on the floor, so nothing may be taken off the count, which would
         // otherwise fall to -1.
         EXPECT_EQ(p.s.carried_count, 0);
       }},
      {"drink the potion held",
       [](Play& p) {
         // Two objects are held so that the totals don't simply end at zero: the potion's share
         // must go and the vase's must stay.
         p.hold(potion);
         p.hold(vase);
       },
       "drink potion", "Text 14.\n",
       [](Play& p) {
         // The count goes from 2 to 1, because the label lands in the room and adds nothing to
         // what is carried.
         EXPECT_EQ(p.s.carried_count, 1);
         EXPECT_EQ(p.s.carried_weight, p.s.obj(vase, col::weight));
       }},
      {"drink the potion where things fall away",
       [](Play& p) {
         // Things let go in room 87 land in room 86, as the crown does further down, so the label
         // must end up there and not beside the player.
         p.go_to(rooms::chasm_near);
         p.hold(potion);
       },
       "drink potion", "Text 14.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.location(label), 86);
         EXPECT_EQ(p.s.text_record, 74);
       }},
      {"drink the potion again", [](Play& p) { p.potion_drunk(); }, "drink potion",
       "I don't see a potion here.\n"},
      {"drink a potion already drunk",
       [](Play& p) {
         p.potion_drunk();
         p.place(potion, rooms::start);
       },
       "drink potion", "I don't see any potion here.\n"},
      {"let go", vase_held, "let go vase", "Okay.\n",
       [](Play& p) { EXPECT_EQ(p.s.location(vase), rooms::start); }},
      {"let go where things fall away",
       [](Play& p) {
         p.go_to(rooms::chasm_near);
         p.hold(crown);
       },
       "let go crown", "Okay.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.location(crown), 86);
         // The crown's fall must leave the score as it was.
         EXPECT_EQ(p.s.score, 0);
       }},
      {"let go on a balance",
       [](Play& p) {
         // Letting go in this room must also update weight_in_133_135. Nothing else is on the
         // balance, so the total equals the vase's weight.
         p.go_to(rooms::balance_b_middle);
         p.hold(vase);
       },
       "let go vase", "Okay.\n",
       [](Play& p) { EXPECT_EQ(p.s.weight_in_133_135, p.s.obj(vase, col::weight)); }},
      {"let go of the worn knapsack",
       [](Play& p) {
         p.hold(knapsack);
         // The flag is set directly, on top of holding the knapsack. Letting go must clear it, or
         // a knapsack lying in the room would still count as worn.
         p.s.knapsack_worn = 1;
       },
       "let go knapsack", "Okay.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.knapsack_worn, 0);
         EXPECT_EQ(display_name(p.s, knapsack), "a knapsack");
       }},
      // Letting go is not dropping: the piano left in room 112 opens nothing.
      {"let go of the piano in room 112",
       [](Play& p) {
         p.go_to(rooms::hatch_room);
         p.hold(piano);
       },
       "let go piano", "Okay.\n", [](Play& p) { EXPECT_EQ(p.s.hatch_open, 0); }},
  });
}

// Hand-made room data can give a landing location of 0; what lands there
// must land where the player stands (as a drop does), not come into the
// hands behind the totals' back.
TEST(VerbsOther, ALandingLocationOfZeroMeansTheCurrentRoom) {
  // Wraps a setup so that the zero is in place before it runs. The setups wrapped here only hold
  // an object and leave the player in the start room, which is why the vase, the label and the
  // scroll are expected there.
  const auto no_landing = [](std::function<void(Play&)> then) {
    return [=](Play& p) {
      p.s.landing_location = 0;
      then(p);
    };
  };
  run_cases({
      {"let go", no_landing(vase_held), "let go vase", "Okay.\n",
       [](Play& p) { EXPECT_EQ(p.s.location(vase), rooms::start); }},
      {"drink the potion", no_landing([](Play& p) { p.hold(potion); }), "drink potion",
       "Text 14.\n", [](Play& p) { EXPECT_EQ(p.s.location(label), rooms::start); }},
      {"open the book", no_landing([](Play& p) { p.hold(book); }), "open book",
       "As you do so, a small scroll falls out.\n",
       [](Play& p) { EXPECT_EQ(p.s.location(scroll), rooms::start); }},
  });
}

TEST(VerbsOther, SpinningTheDialNeverStopsAtTheCombination) {
  Play p;
  // With even draws from 1 to 1000, 20 spins would meet the combination in only about one game in
  // 50, so passing here proves little about the redraw; the next test forces the hit.
  for (int spin = 0; spin < 20; ++spin) {
    EXPECT_EQ(p.say("turn dial"), "You spin it round, and it stops at a random number.\n");
    EXPECT_NE(p.s.dial_setting, p.s.dial_combination);
  }
  EXPECT_EQ(p.say("examine dial"), "The dial is set to " + std::to_string(p.s.dial_setting) + "\n");
}

// Forcing the draw onto the combination: the dial is spun again.
TEST(VerbsOther, TheDialIsDrawnAgainWhenItHitsTheCombination) {
  // This game serves only to find out which number the seed gives.
  Play first;
  first.say("turn dial");
  const num landed = first.s.dial_setting;
  Play p;  // the same seed draws the same numbers
  // Say the first game landed on 500: with 500 as the combination, the same draw now hits it, and
  // only a further draw can leave another number on the dial. This must be set before the command
  // is given.
  p.s.dial_combination = landed;
  p.say("turn dial");
  EXPECT_NE(p.s.dial_setting, landed);
}

TEST(VerbsOther, DrinkingThePotionFromTheFloorLeavesTheTotalsAlone) {
  Play p;
  // The lamp makes the totals differ from zero, and the potion is never picked up, so wrongly
  // taking its weight off them would show in the recount.
  p.say("take lamp");
  p.say("drink potion");
  EXPECT_EQ(p.s.carried_count, 1);
  EXPECT_TRUE(totals_recount(p.s));
}

}  // namespace
}  // namespace qv::verbs_test
