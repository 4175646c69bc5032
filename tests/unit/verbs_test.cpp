// What every one-object verb shares: the first test it makes, the refusal
// that changes nothing, the noun as typed against the object's own name,
// "it", and the redirect that costs no move of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "parser/command_route.h"
#include "verbs_fixture.h"

namespace qv::verbs_test {
namespace {

// A typed command and the whole reply to it, compared exactly, down to the final newline.
struct Refusal {
  const char* command;
  const char* reply;
};

// Replies that change nothing, with every object where the fixture puts it
// (the player in room 2, most things on its floor).
TEST(Verbs, RefusalsOfThePlainVerbs) {
  // The commands run in this order in a single game, so a row may rely on the world being as the
  // fixture left it only because the rows before it change nothing. A command that takes, opens or
  // moves something does not belong here.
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
  Play p;
  // The move counter is left out of the comparison because the commands played use up moves.
  // Everything else that is saved must come out identical after the whole list.
  const std::string before = saved_without_moves(p.s);
  for (const Refusal& c : cases) {
    EXPECT_EQ(p.say(c.command), c.reply) << c.command;
    // Recounted after each command, so a slip in the carried totals is reported with the command
    // that caused it and not just at the end.
    EXPECT_TRUE(totals_recount(p.s)) << c.command;
  }
  EXPECT_EQ(saved_without_moves(p.s), before);
}

// Every verb 3..40 reaches its handler, and each makes its own first test:
// the box lies in room 111, far from the player.
TEST(Verbs, EveryVerbAnswersForAnObjectFarAway) {
  // These are the two common first tests. Verbs such as put, wave and light ask whether the object
  // is held; verbs such as open and push ask whether it is here. The rows with a reply of their
  // own, like lock, go and say, make neither of these refusals.
  const char* const not_here = "I don't see a box here.\n";
  const char* const must_have = "First you must HAVE a box.\n";
  const Refusal cases[] = {
      {"put box", must_have},
      {"examine box", not_here},
      {"light box", must_have},
      {"extinguish box", must_have},
      {"kill box", not_here},
      {"go through box", not_here},
      {"turn box", not_here},
      {"read box", not_here},
      {"open box", not_here},
      {"close box", not_here},
      {"pour box", not_here},
      {"empty box", not_here},
      {"fill box", not_here},
      {"jump box", not_here},
      {"climb box", not_here},
      {"remove box", not_here},
      {"ask box", not_here},
      {"find box", "I don't see it around here.\n"},
      {"look inside box", not_here},
      {"look under box", not_here},
      {"look behind box", not_here},
      {"push box", not_here},
      {"pull box", not_here},
      {"move box", not_here},
      {"eat box", not_here},
      {"drink box", not_here},
      {"enter box", not_here},
      {"wear box", not_here},
      {"lock box", "You can't lock it.\n"},
      {"unlock box", "It's not locked.\n"},
      {"go box", "Please put that another way.\n"},
      {"say box", "\"box\"\n"},
      {"play box", not_here},
      {"look through box", not_here},
      {"cross box", not_here},
      {"wave box", must_have},
      {"rub box", must_have},
      {"let go box", must_have},
  };
  Play p;
  const std::string before = saved_without_moves(p.s);
  std::set<int> verbs_reached;
  for (const Refusal& c : cases) {
    // Routing works on a copy, so nothing it changes in the state can reach the game that plays
    // the same command just below. The copy is taken afresh for each row because the game has
    // moved on.
    GameState probe = p.s;
    probe.command_text = c.command;
    verbs_reached.insert(route_command(probe).verb);
    EXPECT_EQ(p.say(c.command), c.reply) << c.command;
  }
  // The range 3..40 holds 38 verbs and the table has 38 rows, one for each. Comparing whole sets
  // catches a verb without a row as well as a command routed to the wrong verb. A new verb in the
  // range needs a row here.
  std::set<int> all;
  for (int v = verbs::put; v <= verbs::let_go; ++v) all.insert(v);
  EXPECT_EQ(verbs_reached, all);
  EXPECT_EQ(saved_without_moves(p.s), before);
}

// "it" stands for the last noun; a reply that quotes the noun as typed
// quotes "it".
TEST(Verbs, ItActsOnTheLastNounButIsQuotedAsTyped) {
  // The order matters: "examine jug" sets the noun that "it" stands for, and "take it" must come
  // before "find it" for the reply about holding. The object's own name, "a vase", is printed
  // where a reply uses the object; "the it" appears where it quotes the typed word.
  Play p;
  EXPECT_EQ(p.say("examine jug"), "I see nothing unusual about a vase.\n");
  EXPECT_EQ(p.say("look under it"), "There's nothing under the it.\n");
  EXPECT_EQ(p.say("take it"), "Taken.\n");
  EXPECT_EQ(p.say("find it"), "You're holding it!\n");
  EXPECT_EQ(p.say("ask it"), "What do you want to ask the it about?\n");
}

TEST(Verbs, VerbsThatTurnIntoMovementCostOneMove) {
  Play p;
  // Read again before each measured command, and after any set-up, so the difference covers that
  // command alone. If the redirect counted as a turn of its own, the rise would be one too high.
  num moves = p.s.moves;
  EXPECT_EQ(p.say("go east"), "Room 3\nThe description of room 3.\n");
  EXPECT_EQ(p.s.current_room, 3);
  EXPECT_EQ(p.s.moves, moves + moves_per_command());
  p.go_to(rooms::chasm_near);
  p.s.brazbor_said = 1;
  moves = p.s.moves;
  p.say("cross bridge");
  EXPECT_EQ(p.s.current_room, rooms::chasm_far);
  EXPECT_EQ(p.s.moves, moves + moves_per_command());
  // Two commands on one line, both redirected: two moves.
  moves = p.s.moves;
  // The player starts and ends this line in the same room, so the room check can't show that both
  // commands ran; the move count does. The line costs what one command costs, plus one for the
  // second command.
  p.say("cross bridge then go east");
  EXPECT_EQ(p.s.current_room, rooms::chasm_far);
  EXPECT_EQ(p.s.moves, moves + moves_per_command() + 1);
}

}  // namespace
}  // namespace qv::verbs_test
