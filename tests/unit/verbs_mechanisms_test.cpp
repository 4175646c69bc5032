// Pushing, pulling and moving: the door button that swaps two locked doors,
// and the five-button panel with its lever.
#include <gtest/gtest.h>

#include <initializer_list>

#include "verbs_fixture.h"

namespace qv::verbs_test {
namespace {

void in_panel_room(Play& p) {
  p.go_to(rooms::panel_room);
}
// The rod goes in before a button is pressed. A press made earlier counts as an error, as the push
// table shows.
void with_rod(Play& p) {
  in_panel_room(p);
  p.rod_in_socket();
}
// The five presses of the one order that works, as pressing leaves them.
void sequence_done(Play& p) {
  with_rod(p);
  // The flags run from 1 to 5 in the order of pressing: blue is 1, black is 2, and so on. The
  // error flag stays as it was, clear.
  for (int k = 1; k <= 5; ++k) p.s.button_done[k] = 1;
  p.s.button_presses = 5;
}

// The entries change in pairs: 19 with 90, and 20 with 58. At the start the first pair is locked
// and the second is not. Checking all four catches a button that updates half a pair.
void locks_as_at_start(const GameState& s) {
  EXPECT_EQ(s.door_locked[19], 1);
  EXPECT_EQ(s.door_locked[90], 1);
  EXPECT_EQ(s.door_locked[20], 0);
  EXPECT_EQ(s.door_locked[58], 0);
}
// The exact reverse of the starting locks, so one press must lock one pair and unlock the other.
void locks_swapped(const GameState& s) {
  EXPECT_EQ(s.door_locked[19], 0);
  EXPECT_EQ(s.door_locked[90], 0);
  EXPECT_EQ(s.door_locked[20], 1);
  EXPECT_EQ(s.door_locked[58], 1);
}

// A wall button depends on the room: the panel room asks which one is meant, room 89 treats it as
// the door button, and the starting room refuses. On the panel a press answers "Click." whether it
// succeeds or spoils the sequence, so those rows have to look at the counters and flags. Pushing
// the lever also clicks; pulling is what works it.
TEST(VerbsMechanisms, PushTable) {
  run_cases({
      {"absent", [](Play& p) { p.place(vase, 3); }, "push vase", "I don't see a vase here.\n"},
      {"the wall button of the panel room", in_panel_room, "push wall button",
       "Which one - there's a choice of five!\n"},
      {"the door button", nullptr, "push buzzer", "Click.\n", [](Play& p) { locks_swapped(p.s); }},
      {"the door button, held", [](Play& p) { p.hold(door_button); }, "push buzzer", "Click.\n",
       [](Play& p) { locks_swapped(p.s); }},
      {"the door button again",
       [](Play& p) {
         p.s.door_locked[19] = p.s.door_locked[90] = 0;
         p.s.door_locked[20] = p.s.door_locked[58] = 1;
         // The unlocked pair is opened as well, so that the press has to deal with a door that is
         // open when it becomes locked.
         p.s.door_open[19] = p.s.door_open[90] = 1;
       },
       "push buzzer", "Click.\n",
       [](Play& p) {
         locks_as_at_start(p.s);
         // Locking a door also shuts it. Without this the pair would be locked and open at once.
         EXPECT_EQ(p.s.door_open[19], 0);
         EXPECT_EQ(p.s.door_open[90], 0);
       }},
      {"the door button with the other door open",
       [](Play& p) { p.s.door_open[20] = p.s.door_open[58] = 1; }, "push buzzer", "Click.\n",
       [](Play& p) {
         // The same rule the other way round: here 20 and 58 start unlocked and open, and the
         // press must lock and shut them.
         locks_swapped(p.s);
         EXPECT_EQ(p.s.door_open[20], 0);
         EXPECT_EQ(p.s.door_open[58], 0);
       }},
      {"the wall button of room 89", [](Play& p) { p.go_to(rooms::room_button_room); },
       "push wall button", "Click.\n", [](Play& p) { locks_swapped(p.s); }},
      {"the wall button anywhere else", nullptr, "push wall button",
       "Why should I humour you by trying to push a wall button?\n"},
      {"the first button before the rod", in_panel_room, "push blue button", "Click.\n",
       [](Play& p) {
         // The press counts although it fails. With no rod in the socket it raises the error and
         // leaves the button undone.
         EXPECT_EQ(p.s.button_presses, 1);
         EXPECT_EQ(p.s.button_error, 1);
         EXPECT_EQ(p.s.button_done[1], 0);
       }},
      {"the first button with the rod", with_rod, "push blue button", "Click.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.button_presses, 1);
         EXPECT_EQ(p.s.button_error, 0);
         EXPECT_EQ(p.s.button_done[1], 1);
       }},
      {"the first button clears an error",
       [](Play& p) {
         with_rod(p);
         p.s.button_error = 1;
         p.s.button_presses = 1;
       },
       "push blue button", "Click.\n",
       [](Play& p) {
         // The first button is the way to recover: pressed with the rod in, it removes an earlier
         // error and is itself marked done.
         EXPECT_EQ(p.s.button_error, 0);
         EXPECT_EQ(p.s.button_done[1], 1);
       }},
      {"a later button after an error",
       [](Play& p) {
         with_rod(p);
         p.s.button_error = 1;
       },
       "push black button", "Click.\n",
       [](Play& p) {
         // A later button cannot recover: while the error stands it is not marked done, and the
         // error remains.
         EXPECT_EQ(p.s.button_done[2], 0);
         EXPECT_EQ(p.s.button_error, 1);
       }},
      {"a button pressed twice",
       [](Play& p) {
         with_rod(p);
         p.s.button_done[1] = 1;
         p.s.button_presses = 1;
       },
       "push blue button", "Click.\n",
       [](Play& p) {
         // The button was already done, so pressing it again is an error, yet the count still goes
         // from 1 to 2.
         EXPECT_EQ(p.s.button_error, 1);
         EXPECT_EQ(p.s.button_presses, 2);
       }},
      {"an earlier button after a later one",
       [](Play& p) {
         with_rod(p);
         // Button 4 is marked as done while red, which comes before it, is not. Pressing red now
         // is out of order.
         p.s.button_done[4] = 1;
       },
       "push red button", "Click.\n", [](Play& p) { EXPECT_EQ(p.s.button_error, 1); }},
      {"the spare flag set",
       [](Play& p) {
         with_rod(p);
         // This flag alone turns an otherwise good first press into an error.
         p.s.button_spare = 1;
       },
       "push blue button", "Click.\n", [](Play& p) { EXPECT_EQ(p.s.button_error, 1); }},
      {"the lever", in_panel_room, "push lever", "Click.\n"},
      {"anything else", nullptr, "push vase",
       "Why should I humour you by trying to push a vase?\n"},
  });
}

// The lever needs the rod in the socket, all five buttons done and exactly five presses. The
// failing rows start from a complete sequence and spoil one of these, apart from the row with
// nothing pressed. They pass an extra true at the end and expect "Text 38.", the reply that the
// Panel tests find followed by the death line.
TEST(VerbsMechanisms, PullAndMoveTable) {
  run_cases({
      {"absent", nullptr, "pull lever", "I don't see a lever here.\n"},
      {"the lever after the sequence", sequence_done, "pull lever", "Text 37.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.lever_pulled, 1);
         // Success makes the shimmer both visible in the room's listing and possible to pick up.
         // The first Panel test relies on both when it looks and then takes it.
         EXPECT_EQ(p.s.obj(shimmering_object, col::listed), 1);
         EXPECT_EQ(p.s.obj(shimmering_object, col::portable), 1);
         // The room's text is now the record "look" shows with the lever
         // pulled.
         EXPECT_TRUE(buffer_reads(p.s, "Text 34."));
       }},
      {"the lever, pulled",
       [](Play& p) {
         in_panel_room(p);
         // Neither the rod nor the buttons are set up here: once pulled, the lever clicks
         // harmlessly without testing them again.
         p.s.lever_pulled = 1;
       },
       "pull lever", "Click.\n"},
      {"the lever with nothing pressed", with_rod, "pull lever", "Text 38.\n", nullptr, true},
      {"the lever without the rod",
       [](Play& p) {
         sequence_done(p);
         p.place(rod, rooms::panel_room);
         // The rod's place and the inserted flag are separate state, so taking it out by hand
         // means changing both.
         p.s.rod_inserted = 0;
       },
       "pull lever", "Text 38.\n", nullptr, true},
      {"the lever after a sixth press",
       [](Play& p) {
         sequence_done(p);
         // All five buttons are done, but six presses are not five, so the count alone is enough
         // to fail.
         p.s.button_presses = 6;
       },
       "pull lever", "Text 38.\n", nullptr, true},
      // Five presses, no error, the rod in: but one button never succeeded.
      {"the lever with a button undone",
       [](Play& p) {
         sequence_done(p);
         p.s.button_done[5] = 0;
       },
       "pull lever", "Text 38.\n", nullptr, true},
      {"anything else", nullptr, "pull vase",
       "Presumably you have a reason for trying to pull a vase.\n"},
      {"moving, held", [](Play& p) { p.hold(vase); }, "move vase", "You're carrying it!\n"},
      {"moving", nullptr, "move vase", "Why would you move a vase.\n"},
      {"moving, absent", nullptr, "move box", "I don't see a box here.\n"},
  });
}

// Plays presses on the panel with the rod in or out, then pulls the lever.
class Panel : public ::testing::Test {
 protected:
  Play p;
  // The test framework builds a new fixture for each test, so each one begins in the panel room
  // with no presses carried over.
  void SetUp() override { in_panel_room(p); }
  // The click says nothing about success, so callers check the count and the error flag
  // themselves. The colour is added to a failure message to show which press went wrong.
  void press(std::initializer_list<const char*> colours) {
    for (const char* colour : colours) {
      EXPECT_EQ(p.say(std::string("push ") + colour + " button"), "Click.\n") << colour;
    }
  }
  // Pulls the lever as a side effect and reports whether the reply begins with the fatal text and
  // the death line. It should be the last command of a test, though the game's fields can still be
  // read afterwards.
  bool lever_kills() {
    const std::string reply = p.say("pull lever");
    return reply.rfind("Text 38.\n\n" + death_line, 0) == 0;
  }
};

TEST_F(Panel, TheButtonSequenceRevealsTheShimmer) {
  EXPECT_EQ(p.say("push wall button"), "Which one - there's a choice of five!\n");
  // Being asked which button is meant does not count as a press. If it did, the right sequence
  // below would end at six instead of five.
  EXPECT_EQ(p.s.button_presses, 0);
  p.rod_in_socket();
  press({"blue", "black", "red", "green", "white"});
  EXPECT_EQ(p.say("pull lever"), "Text 37.\n");
  EXPECT_EQ(p.s.lever_pulled, 1);
  EXPECT_EQ(p.say("look"),
            "Room 57\nThe description of room 57.\nText 34.\n"
            "Beside you there lies a button panel, a shimmer, an inscription, a lever,\n"
            "a red button, a blue button, a green button, a white button, a socket,\n"
            "a black button and a wall button.\n");
  EXPECT_EQ(p.say("take shimmer"), "Taken.\n");
  // The pulled lever stays harmless even after the shimmer has been taken away.
  EXPECT_EQ(p.say("pull lever"), "Click.\n");
  EXPECT_TRUE(totals_recount(p.s));
}

// A first press before the rod is in makes the rest of the sequence fail,
// and the lever kills.
TEST_F(Panel, AnEarlyFirstPressBreaksTheSequence) {
  press({"blue"});
  p.rod_in_socket();
  // The early blue left one press and an error. These four add to the count but cannot clear the
  // error, giving five presses with the error still set.
  press({"black", "red", "green", "white"});
  EXPECT_EQ(p.s.button_presses, 5);
  EXPECT_EQ(p.s.button_error, 1);
  EXPECT_TRUE(lever_kills());
  EXPECT_EQ(p.s.lever_pulled, 0);
}

// Pressed again once the rod is in, the first button succeeds, and the
// next three make five presses without an error: the fifth button was never
// pressed, so the lever still kills.
TEST_F(Panel, FivePressesWithoutTheLastButtonStillKill) {
  press({"blue"});
  p.rod_in_socket();
  // The failed blue made one press. The second blue clears the error and makes two, and black, red
  // and green bring the count to five with white still undone.
  press({"blue", "black", "red", "green"});
  EXPECT_EQ(p.s.button_presses, 5);
  EXPECT_EQ(p.s.button_error, 0);
  EXPECT_TRUE(lever_kills());
}

TEST_F(Panel, FourPressesWithoutTheFirstKill) {
  p.rod_in_socket();
  // Leaving out blue is not an error in itself, since no later button was done before an earlier
  // one was pressed. The lever fails because there are four presses and the first button is
  // undone.
  press({"black", "red", "green", "white"});
  EXPECT_EQ(p.s.button_presses, 4);
  EXPECT_EQ(p.s.button_error, 0);
  EXPECT_TRUE(lever_kills());
}

TEST_F(Panel, TakingTheRodOutBeforeTheLeverKills) {
  p.rod_in_socket();
  press({"blue", "black", "red", "green", "white"});
  // The sequence was right, but the rod is tested again at the moment of pulling, so it has to
  // stay in until then.
  EXPECT_EQ(p.say("take rod from socket"), "A rod: Taken.\n");
  EXPECT_EQ(p.s.rod_inserted, 0);
  EXPECT_TRUE(lever_kills());
}

TEST_F(Panel, AnExtraPressKillsForGood) {
  p.rod_in_socket();
  // The second white is a sixth press, and the count alone then rules out success.
  press({"blue", "black", "red", "green", "white", "white"});
  EXPECT_EQ(p.s.button_presses, 6);
  EXPECT_TRUE(lever_kills());
}

TEST(VerbsMechanisms, TheDoorButtonSwapsTheLocks) {
  Play p;
  EXPECT_EQ(p.say("push buzzer"), "Click.\n");
  locks_swapped(p.s);
  // A second press brings back the starting locks: the button toggles, using the state the first
  // press left.
  p.say("push buzzer");
  locks_as_at_start(p.s);
}

}  // namespace
}  // namespace qv::verbs_test
