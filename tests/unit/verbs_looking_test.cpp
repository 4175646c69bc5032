// Finding things and looking in, under, behind and through them.
#include <gtest/gtest.h>

#include "verbs_fixture.h"

namespace qv::verbs_test {
namespace {

// Finding does not look into holders: a vase in the knapsack gets the same answer as a box in
// another room. No row has a check, so finding must not change the saved state.
TEST(VerbsLooking, FindTable) {
  run_cases({
      {"held", [](Play& p) { p.hold(vase); }, "find vase", "You're holding it!\n"},
      {"on the floor", nullptr, "find vase", "Look around you.\n"},
      {"elsewhere, unnamed", nullptr, "find box", "I don't see it around here.\n"},
      {"inside a holder here", [](Play& p) { p.place(vase, loc::in_knapsack); }, "find vase",
       "I don't see it around here.\n"},
  });
}

// Where an object has an answer of its own to "examine", looking inside gives that same answer, as
// with the unlit lamp and the shut box. The drawer is the exception to the test for presence: it
// is answered alike from room 2 and from room 3.
TEST(VerbsLooking, LookInsideTable) {
  run_cases({
      {"empty knapsack", nullptr, "look inside knapsack",
       "I see nothing unusual about a knapsack.\n"},
      {"knapsack with things", [](Play& p) { p.place(pebble, loc::in_knapsack); },
       "look inside knapsack", "A knapsack holds:\n  a pebble.\n"},
      {"socket with the rod",
       [](Play& p) {
         p.go_to(rooms::panel_room);
         // The builder moves the rod and sets rod_inserted together, as putting it there would;
         // place also recounts the socket, so the rod can be listed.
         p.rod_in_socket();
       },
       "look inside socket", "A socket holds:\n  a rod.\n"},
      {"shut box", [](Play& p) { p.go_to(rooms::hatch_above); }, "look inside box",
       "It seems to be closed.\n"},
      {"box elsewhere: examine's own test", nullptr, "look inside box",
       "I don't see a box here.\n"},
      {"casket with things", [](Play& p) { p.place(vase, loc::in_pyramid_holder); },
       "look inside casket", "A casket holds:\n  a vase.\n"},
      {"drawer", nullptr, "look inside drawer", "There's nothing inside it.\n"},
      {"drawer from another room", [](Play& p) { p.go_to(3); }, "look inside drawer",
       "There's nothing inside it.\n"},
      {"a surface lists what lies on it", nullptr, "look inside table",
       "A table holds:\n  a sword.\n"},
      {"what examine describes is examined", [](Play& p) { p.place(lamp, 2); }, "look inside lamp",
       "It is currently off.\n"},
      {"anything else", nullptr, "look inside vase",
       "Presumably you have a reason for trying to look inside a vase?\n"},
      {"absent", [](Play& p) { p.place(vase, 3); }, "look inside vase",
       "I don't see a vase here.\n"},
  });
}

// The three verbs differ in what they accept. Looking under refuses a held object, while looking
// behind takes it. The answers repeat the noun as typed, "the jug", but a refusal names the object
// as stored, "a vase". The "behind" reply has no full stop, and the comparison is exact.
TEST(VerbsLooking, LookUnderBehindThroughTable) {
  run_cases({
      {"under, on the floor", nullptr, "look under vase", "There's nothing under the vase.\n"},
      {"under, the noun as typed", nullptr, "look under jug", "There's nothing under the jug.\n"},
      {"under, held", [](Play& p) { p.hold(vase); }, "look under vase",
       "I don't see a vase here.\n"},
      {"under, elsewhere", nullptr, "look under box", "I don't see a box here.\n"},
      {"behind the curtain", nullptr, "look behind curtain", "You notice a book.\n",
       [](Play& p) { EXPECT_EQ(p.s.location(book), rooms::start); }},
      {"behind it once the book is found", [](Play& p) { p.place(book, 3); }, "look behind curtain",
       "There's nothing behind the curtain\n"},
      {"behind anything else", nullptr, "look behind jug", "There's nothing behind the jug\n"},
      {"behind, held", [](Play& p) { p.hold(vase); }, "look behind vase",
       "There's nothing behind the vase\n"},
      {"behind, elsewhere", nullptr, "look behind box", "I don't see a box here.\n"},
      {"through the dirty window", nullptr, "look through window",
       "It's too dirty to see through.\n"},
      {"through the clean window",
       [](Play& p) {
         p.go_to(rooms::clean_window);
         // At the start the window is seen from room 2, so it is placed in the new room as well.
         // The dirty and clean answers then differ by the room the player is in.
         p.place(window, rooms::clean_window);
       },
       "look through window", "The garden outside is beautiful.\n"},
      {"through a closed door", nullptr, "look through door",
       "How do you see through a closed door?\n"},
      {"through an open door", [](Play& p) { p.s.door_open[2] = 1; }, "look through door",
       "You can't make out any details.\n"},
      {"through anything else", nullptr, "look through vase", "How do you look through a vase?\n"},
      {"through, elsewhere", nullptr, "look through box", "I don't see a box here.\n"},
  });
}

}  // namespace
}  // namespace qv::verbs_test
