// Opening and closing: the door of the current room, the book that holds
// the scroll, and the drawer that is stuck open.
#include <gtest/gtest.h>

#include "state/catalogue.h"
#include "verbs_fixture.h"

namespace qv::verbs_test {
namespace {

// Room 20's door leads north to room 58; it starts closed and unlocked.
void at_door_20(Play& p) {
  // go_to describes the room as well as moving the player, so the command that follows starts from
  // a room already entered.
  p.go_to(rooms::button_door_b);
}
// An open door is three values: a flag for each of its two rooms and the exit of the room the
// player is in. They are set after at_door_20, once the room has been described, and match what
// the row for "an unlocked door" expects "open door" to leave.
void door_20_open(Play& p) {
  at_door_20(p);
  p.s.door_open[20] = 1;
  p.s.door_open[58] = 1;
  p.s.exits[directions::north] = 58;
}

// Each row starts from a fresh Play. A row without a check must leave the saved state as it was,
// moves aside, so the locked door row proves that the door stays shut as well as what is printed.
// A row with a check is held to that check and the totals instead.
TEST(VerbsDoors, OpenAndCloseTable) {
  run_cases({
      {"a locked door", [](Play& p) { p.go_to(rooms::button_door_a); }, "open door",
       "The door is locked.\n"},
      {"an unlocked door", at_door_20, "open door", "Opened.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.door_open[20], 1);
         EXPECT_EQ(p.s.door_open[58], 1);
         EXPECT_EQ(p.s.exits[directions::north], 58);
       }},
      {"an open door", door_20_open, "open door", "The door is already open.\n"},
      {"closing an open door", door_20_open, "close door", "Closed.\n",
       [](Play& p) {
         // From 1, 1 and 58 the command must go back to 0, 0 and 0. An exit left at 58 would still
         // lead through a closed door.
         EXPECT_EQ(p.s.door_open[20], 0);
         EXPECT_EQ(p.s.door_open[58], 0);
         EXPECT_EQ(p.s.exits[directions::north], 0);
         EXPECT_EQ(p.s.door_locked[20], 0);  // closing never locks
       }},
      {"closing a closed door", at_door_20, "close door", "The door is already closed.\n"},
      {"no door here", [](Play& p) { p.place(door, 3); }, "open door",
       "I don't see the door here.\n"},
      {"the book, held", [](Play& p) { p.hold(book); }, "open book",
       "As you do so, a small scroll falls out.\n",
       [](Play& p) {
         // The book is in the player's hands, yet the scroll ends up in the room and not among the
         // things carried.
         EXPECT_EQ(p.s.scroll_fallen, 1);
         EXPECT_EQ(p.s.location(scroll), rooms::start);
       }},
      // Room 87's landing location is room 86, below the bridge.
      {"the book, where things fall away",
       [](Play& p) {
         p.go_to(rooms::chasm_near);
         p.place(book, rooms::chasm_near);
       },
       "open book", "As you do so, a small scroll falls out.\n",
       [](Play& p) { EXPECT_EQ(p.s.location(scroll), 86); }},
      {"the book again",
       [](Play& p) {
         // The flag is raised while the scroll itself is left where it was, so the flag alone has
         // to bring the second reply. With no check on this row, the scroll must not move either.
         p.place(book, rooms::start);
         p.s.scroll_fallen = 1;
       },
       "open book", "You open it, but as it looks very dull, you close it again.\n"},
      {"the book, absent", nullptr, "open book", "I don't see a book here.\n"},
      {"the drawer", nullptr, "open drawer", "The drawer is already open.\n"},
      {"closing the drawer", nullptr, "close drawer",
       "You can't close it - it seems to be stuck.\n"},
      {"anything else", nullptr, "open vase", "How do you open a vase?\n"},
      {"closing anything else", nullptr, "close vase", "How do you propose to close a vase?\n"},
      {"closing, absent", nullptr, "close box", "I don't see a box here.\n"},
  });
}

// Both sides of a door share its state, whichever side it is worked from.
TEST(VerbsDoors, DoorsOpenForBothSidesAndLockedOnesStayShut) {
  Play p;
  p.go_to(rooms::button_door_a);
  EXPECT_EQ(p.say("open door"), "The door is locked.\n");
  p.go_to(rooms::button_door_b);
  EXPECT_EQ(p.say("open door"), "Opened.\n");
  // The player stands in room 20 here, so this looks at the far side's flag.
  EXPECT_EQ(p.s.door_open[58], 1);
  EXPECT_EQ(p.say("examine door"), "The door is open.\n");
  EXPECT_EQ(p.say("look through door"), "You can't make out any details.\n");
  EXPECT_EQ(p.say("open door"), "The door is already open.\n");
  // The reply is not compared; arriving in room 58 is the proof that the opened door can be walked
  // through.
  p.say("n");
  EXPECT_EQ(p.s.current_room, 58);
  EXPECT_EQ(p.say("examine door"), "The door is open.\n");
  EXPECT_EQ(p.say("close door"), "Closed.\n");
  // Now worked from room 58, closing must clear the flag of room 20 too.
  EXPECT_EQ(p.s.door_open[20], 0);
  EXPECT_EQ(p.say("go through door"), "Your nose bumps into the closed door as you try that.\n");
  EXPECT_EQ(p.say("n"), "Your nose flattens itself against the closed door as you try that.\n");
}

TEST(VerbsDoors, TheBookReleasesTheScrollOnce) {
  Play p;
  EXPECT_EQ(p.say("look behind curtain"), "You notice a book.\n");
  EXPECT_EQ(p.say("look behind curtain"), "There's nothing behind the curtain\n");
  EXPECT_EQ(p.say("open book"), "As you do so, a small scroll falls out.\n");
  // The book was never picked up, so opening it where it lies is enough.
  EXPECT_EQ(p.s.location(scroll), p.s.landing_location);
  EXPECT_EQ(p.say("open book"), "You open it, but as it looks very dull, you close it again.\n");
}

}  // namespace
}  // namespace qv::verbs_test
