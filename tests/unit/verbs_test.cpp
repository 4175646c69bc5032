// The one-object verbs, played on the catalogue fixture: every numbered role
// of the engine in plain words, rooms in a long east-west corridor.
#include <gtest/gtest.h>

#include <string>

#include "describe/room.h"
#include "session.h"
#include "state/catalogue.h"
#include "transfer/accounting.h"

namespace qv {
namespace {

using test::Session;
using namespace objects;

const std::string world = QV_FIXTURE_WORLDS "/catalogue";

// The carried totals must always equal a recount of the object table.
void expect_totals_recount(const GameState& s) {
  int count = 0;
  int weight = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) == loc::carried) {
      ++count;
      weight += s.obj(i, col::weight);
    }
  }
  EXPECT_EQ(s.carried_count, count);
  EXPECT_EQ(s.carried_weight, weight);
  EXPECT_EQ(s.player_weight, weight + player_own_weight);
}

class Verbs : public ::testing::Test {
 protected:
  Session session{world};
  GameState& s = session.state();

  // Moves the player as a teleport would: the room is described afresh.
  void go_to(int room) {
    s.current_room = static_cast<num>(room);
    describe_room(session.game());
  }
  // Puts an object in the hands with the accounting a take would do.
  void hand(int i) {
    s.location(i) = loc::carried;
    account_pick_up(s, i);
  }
  std::string say(const std::string& line) {
    std::string reply = session.say(line);
    SCOPED_TRACE("after \"" + line + "\"");
    expect_totals_recount(s);
    return reply;
  }
};

struct Refusal {
  const char* command;
  const char* reply;
};

// Replies that change nothing, with every object where the fixture puts it
// (the player in room 2, most things on its floor).
TEST_F(Verbs, RefusalsOfThePlainVerbs) {
  const Refusal cases[] = {
      {"examine vase", "I see nothing unusual about a vase.\n"},
      {"examine statue", "The statue is most imposing, with a bright haze round its head.\n"},
      {"examine lamp", "It is currently off.\n"},
      {"read two", "You see a single character - a huge number \"2\"\n"},
      {"read vase", "First you must HAVE a vase.\n"},
      {"examine parchment", "First you must be holding the parchment.\n"},
      {"read book", "I don't see a book here.\n"},
      {"put vase", "First you must HAVE a vase.\n"},
      {"kill vase", "How do you kill a vase?\n"},
      {"pour vase", "I've heard of some strange people, but pouring a vase!\n"},
      {"empty vase", "You can't empty a vase.\n"},
      {"fill vase", "You don't need to fill a vase for the moment.\n"},
      {"climb vase", "You can't climb a vase.\n"},
      {"jump vase", "How do you jump a vase?\n"},
      {"ask vase", "What do you want to ask the vase about?\n"},
      {"go through vase", "You hit your head against the vase as you attempt that!\n"},
      {"turn vase", "I see no point in turning a vase.\n"},
      {"eat vase", "I don't think it would agree with you!\n"},
      {"drink vase", "Don't be daft!\n"},
      {"enter vase", "How do you propose to enter a vase?\n"},
      {"lock vase", "You can't lock it.\n"},
      {"unlock door", "You must tell me what to unlock it with.\n"},
      {"go banana", "Please put that another way.\n"},
      {"play vase", "Okay, just tell me how you play a vase?\n"},
      {"cross vase", "How do you cross a vase?\n"},
      {"let go vase", "First you must HAVE a vase.\n"},
      {"wave vase", "First you must HAVE a vase.\n"},
      {"rub vase", "First you must HAVE a vase.\n"},
      {"light vase", "First you must HAVE a vase.\n"},
      {"wear vase", "First you must HAVE a vase!\n"},
      {"push vase", "Why should I humour you by trying to push a vase?\n"},
      {"pull vase", "Presumably you have a reason for trying to pull a vase.\n"},
      {"move vase", "Why would you move a vase.\n"},
      {"open vase", "How do you open a vase?\n"},
      {"close drawer", "You can't close it - it seems to be stuck.\n"},
      {"look under vase", "There's nothing under the vase.\n"},
      {"look inside vase", "Presumably you have a reason for trying to look inside a vase?\n"},
      {"look inside drawer", "There's nothing inside it.\n"},
      {"look through window", "It's too dirty to see through.\n"},
      {"find vase", "Look around you.\n"},
      {"find box", "I don't see it around here.\n"},
      {"examine box", "I don't see a box here.\n"},
  };
  for (const Refusal& c : cases) {
    EXPECT_EQ(say(c.command), c.reply) << c.command;
  }
}

TEST_F(Verbs, ExamineListsWhatLiesOnASurface) {
  EXPECT_EQ(say("examine table"), "A table holds:\n  a sword.\n");
}

TEST_F(Verbs, DocumentsVanishAndScoreOnlyAfterThePotion) {
  say("take parchment");
  EXPECT_EQ(say("read parchment"),
            "Text 27.\n\nAs you finish, the parchment puffs into non-existence.\n");
  EXPECT_EQ(s.location(parchment), loc::out_of_play);
  EXPECT_EQ(s.parchment_read, 0);

  const num before = s.score;
  EXPECT_EQ(say("drink potion"), "Text 14.\n");
  EXPECT_EQ(s.score, before + 10);
  EXPECT_EQ(s.location(label), s.landing_location);
  EXPECT_EQ(s.obj(label, col::portable), 1);
  EXPECT_EQ(say("drink potion"), "I don't see a potion here.\n");

  EXPECT_EQ(say("take scroll"), "You don't see a scroll here.\n");  // still in the book
  say("look behind curtain");
  say("open book");
  say("take scroll");
  EXPECT_EQ(say("read scroll"),
            "Text 30.\n\nAs you finish, the scroll puffs into non-existence.\n");
  EXPECT_EQ(s.score, before + 30);
  EXPECT_EQ(s.scroll_read, 1);
}

TEST_F(Verbs, DrinkingThePotionFromTheFloorLeavesTheTotalsAlone) {
  say("take lamp");
  say("drink potion");
  EXPECT_EQ(s.carried_count, 1);
}

TEST_F(Verbs, TheBookReleasesTheScrollOnce) {
  EXPECT_EQ(say("look behind curtain"), "You notice a book.\n");
  EXPECT_EQ(say("look behind curtain"), "There's nothing behind the curtain\n");
  EXPECT_EQ(say("open book"), "As you do so, a small scroll falls out.\n");
  EXPECT_EQ(s.location(scroll), s.landing_location);
  EXPECT_EQ(say("open book"), "You open it, but as it looks very dull, you close it again.\n");
}

TEST_F(Verbs, DoorsOpenForBothSidesAndLockedOnesStayShut) {
  go_to(19);
  EXPECT_EQ(say("open door"), "The door is locked.\n");
  go_to(20);
  EXPECT_EQ(say("open door"), "Opened.\n");
  EXPECT_EQ(s.door_open[58], 1);
  EXPECT_EQ(say("examine door"), "The door is open.\n");
  EXPECT_EQ(say("look through door"), "You can't make out any details.\n");
  EXPECT_EQ(say("open door"), "The door is already open.\n");
  say("n");
  EXPECT_EQ(s.current_room, 58);
  EXPECT_EQ(say("close door"), "Closed.\n");
  EXPECT_EQ(s.door_open[20], 0);
  EXPECT_EQ(say("go through door"), "Your nose bumps into the closed door as you try that.\n");
}

TEST_F(Verbs, TheLampLightsAndItsNameFollows) {
  EXPECT_EQ(say("light lamp"), "First you must HAVE a lamp.\n");
  say("take lamp");
  EXPECT_EQ(say("light lamp"), "Lit.\n");
  EXPECT_EQ(s.object_name[lamp], "a lamp (providing light)");
  EXPECT_EQ(say("examine lamp"), "The lamp is shining brightly.\n");
  EXPECT_EQ(say("light lamp"), "It's already lit.\n");
  EXPECT_EQ(say("extinguish lamp"), "Doused.\n");
  EXPECT_EQ(say("extinguish lamp"), "It's already off.\n");
  EXPECT_EQ(s.object_name[lamp], "a lamp");
}

TEST_F(Verbs, TheKnapsackIsWornAndKeepsItsName) {
  EXPECT_EQ(say("wear knapsack"), "First you must HAVE a knapsack!\n");
  say("take knapsack");
  EXPECT_EQ(say("wear knapsack"), "Worn.\n");
  EXPECT_EQ(say("wear knapsack"), "You're already wearing it!\n");
  EXPECT_EQ(s.object_name[knapsack], "a knapsack (being worn)");
  EXPECT_EQ(say("remove knapsack"), "Removed.\n");
  EXPECT_EQ(say("remove knapsack"), "You're not wearing it!\n");
  EXPECT_EQ(s.object_name[knapsack], "a knapsack");
  say("wear knapsack");
  EXPECT_EQ(say("let go knapsack"), "Okay.\n");
  EXPECT_EQ(s.knapsack_worn, 0);
  EXPECT_EQ(s.object_name[knapsack], "a knapsack");
}

TEST_F(Verbs, TheDoorButtonSwapsTheLocks) {
  EXPECT_EQ(say("push buzzer"), "Click.\n");
  EXPECT_EQ(s.door_locked[19], 0);
  EXPECT_EQ(s.door_locked[90], 0);
  EXPECT_EQ(s.door_locked[20], 1);
  EXPECT_EQ(s.door_locked[58], 1);
  say("push buzzer");
  EXPECT_EQ(s.door_locked[19], 1);
  EXPECT_EQ(s.door_locked[20], 0);
}

TEST_F(Verbs, TheButtonSequenceRevealsTheShimmer) {
  go_to(rooms::panel_room);
  EXPECT_EQ(say("push wall button"), "Which one - there's a choice of five!\n");
  s.rod_inserted = 1;
  for (const char* button : {"blue", "black", "red", "green", "white"}) {
    EXPECT_EQ(say(std::string("push ") + button + " button"), "Click.\n");
  }
  EXPECT_EQ(say("pull lever"), "Text 37.\n");
  EXPECT_EQ(s.lever_pulled, 1);
  EXPECT_EQ(s.obj(shimmering_object, col::listed), 1);
  EXPECT_EQ(s.obj(shimmering_object, col::portable), 1);
  EXPECT_EQ(say("pull lever"), "Click.\n");
}

// A first press before the rod is in breaks the sequence for good, even
// though the four later buttons then each succeed.
TEST_F(Verbs, AnIncompleteSequenceMakesTheLeverKill) {
  go_to(rooms::panel_room);
  say("push blue button");
  s.rod_inserted = 1;
  for (const char* button : {"black", "red", "green", "white"}) {
    say(std::string("push ") + button + " button");
  }
  const std::string reply = say("pull lever");
  EXPECT_EQ(reply.rfind("Text 38.\n", 0), 0u) << reply;
  EXPECT_EQ(s.lever_pulled, 0);
}

TEST_F(Verbs, MagicWordsWorkOnceInTheirOwnRooms) {
  EXPECT_EQ(say("say brazbor"), "\"brazbor\"\n");
  go_to(rooms::chasm_near);
  s.parchment_read = 1;
  EXPECT_EQ(say("say brazbor"), "\"brazbor\"\n");  // the shimmer is not held
  hand(shimmering_object);
  EXPECT_EQ(say("say brazbor"), "Text 43.\n");
  EXPECT_EQ(s.brazbor_said, 1);
  EXPECT_EQ(s.room_alt[rooms::chasm_near], 1);
  EXPECT_EQ(say("say brazbor"), "\"brazbor\"\n");
  EXPECT_EQ(say("say kraznya"), "\"kraznya\"\n");
  EXPECT_EQ(say("wave shimmer"), "Text 45.\n");
}

TEST_F(Verbs, TheSphereLeavesEverythingBehind) {
  say("take knapsack");
  say("wear knapsack");
  go_to(60);
  hand(sphere);
  s.location(cube) = 90;
  EXPECT_EQ(say("rub sphere"), "Nothing happens.\n");
  s.location(cube) = 91;
  const std::string reply = say("rub sphere");
  EXPECT_EQ(reply.rfind("Text 47.\n\nRoom 91\n", 0), 0u) << reply;
  EXPECT_EQ(s.current_room, 91);
  EXPECT_EQ(s.location(knapsack), 60);
  EXPECT_EQ(s.location(sphere), 60);
  EXPECT_EQ(s.knapsack_worn, 0);
  EXPECT_EQ(s.object_name[knapsack], "a knapsack");
}

TEST_F(Verbs, TheCubeCarriesThePlayerToThePyramid) {
  say("take cube");
  s.location(pyramid) = 120;
  const std::string reply = say("rub cube");
  EXPECT_EQ(reply.rfind("Text 63.\n\nRoom 120\n", 0), 0u) << reply;
  EXPECT_EQ(s.location(cube), 2);
  EXPECT_EQ(s.current_room, 120);
}

TEST_F(Verbs, VerbsThatTurnIntoMovement) {
  EXPECT_EQ(say("go east"), "Room 3\nThe description of room 3.\n");
  EXPECT_EQ(s.current_room, 3);
  go_to(rooms::chasm_near);
  s.brazbor_said = 1;
  say("cross bridge");
  EXPECT_EQ(s.current_room, rooms::chasm_far);
}

TEST_F(Verbs, SpinningTheDialNeverStopsAtTheCombination) {
  for (int spin = 0; spin < 20; ++spin) {
    EXPECT_EQ(say("turn dial"), "You spin it round, and it stops at a random number.\n");
    EXPECT_NE(s.dial_setting, s.dial_combination);
  }
  // The number's trailing blank ends the row, which the screen does not keep.
  EXPECT_EQ(say("examine dial"), "The dial is set to " + std::to_string(s.dial_setting) + "\n");
}

}  // namespace
}  // namespace qv
