// Putting into containers and onto surfaces, taking out and off again, the
// passage of the mechanism, the pyramid in its urn and the winning rug.
#include <gtest/gtest.h>

#include "console/keyboard.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "transfer_fixture.h"

namespace qv::transfer_test {
namespace {

using namespace extra;

// Holding order does not set the order of the replies: a command over several objects answers by
// object number, whatever order they were picked up or named in.
void carry(TransferGame& t, std::initializer_list<int> objects_held) {
  for (int i : objects_held) t.hold(i);
}

// These refusals concern the command as a whole, so the reply has no object name and colon in
// front, unlike the refusals of single objects in the tests below. A case gives its name, a setup,
// the command, the reply and a check of the state afterwards; nullptr leaves out the setup or the
// check.
TEST(TransferContainers, WholeCommandRefusals) {
  run_cases({
      {"no such container", [](TransferGame& t) { carry(t, {lamp}); }, "put lamp in box",
       "I don't seem to recognise \"box\".\n", nullptr},
      {"container elsewhere", [](TransferGame& t) { carry(t, {lamp}); }, "put lamp in rod",
       "I don't see a metal rod here.\n", nullptr},
      {"not a container", [](TransferGame& t) { carry(t, {lamp}); }, "put lamp in goblet",
       "How do you put things into the goblet?\n", nullptr},
      {"not a surface", [](TransferGame& t) { carry(t, {lamp}); }, "put lamp on goblet",
       "How do you put things onto the goblet?\n", nullptr},
      {"a container the game does not know",
       [](TransferGame& t) {
         carry(t, {lamp});
         // Marking the goblet as a container gets the command past the "How do you put things
         // into" refusal of the case above. It still fails, because the game has no place set
         // aside for what a goblet would hold.
         t.s().obj(goblet, col::container) = 1;
       },
       "put lamp in goblet", "It doesn't seem to fit!\n", nullptr},
      {"the hatch closed",
       [](TransferGame& t) {
         carry(t, {lamp});
         // The hatch is shut when the room is entered; cases that need the locker open set
         // hatch_open themselves.
         t.enter(rooms::hatch_room);
       },
       "put lamp in locker", "The hatch is closed.\n", nullptr},
      {"the hatch closed, key inside", [](TransferGame& t) { t.enter(rooms::hatch_room); },
       "take key from locker", "The hatch is closed.\n", nullptr},
      {"under", nullptr, "put lamp under table", "What would be the point of that?\n", nullptr},
      {"nothing named", [](TransferGame& t) { carry(t, {knapsack}); }, "put spoon in knapsack",
       "I don't understand \"spoon\".\n", nullptr},
      {"it, with no noun yet", [](TransferGame& t) { carry(t, {knapsack}); }, "put it in knapsack",
       "I don't understand \"it\".\n", nullptr},
      {"take from an empty holder", [](TransferGame& t) { carry(t, {knapsack}); },
       "take lamp from knapsack", "There's nothing to take from the knapsack.\n", nullptr},
      {"take from something that holds nothing", nullptr, "take lamp from goblet",
       "There's nothing to take from the goblet.\n", nullptr},
      {"take from an unknown holder", nullptr, "take lamp from box",
       "I don't seem to recognise \"box\".\n", nullptr},
      {"take from a holder elsewhere", nullptr, "take rod from socket",
       "I don't see a socket here.\n", nullptr},
      {"the container found afresh, not kept from before",
       [](TransferGame& t) {
         t.enter(rooms::passage_room);
         carry(t, {rod, lamp});
         // This first put succeeds and names the socket. If the container found here were still in
         // use when "box" is not recognised, the lamp would be offered to the socket instead of
         // the command being refused.
         t.run("put rod in socket");
       },
       "put lamp in box", "I don't seem to recognise \"box\".\n", nullptr},
  });
}

TEST(TransferContainers, PutIn) {
  run_cases({
      {"into the carried knapsack",
       [](TransferGame& t) {
         carry(t, {knapsack, goblet});
       },
       "put goblet in knapsack", "A silver goblet: Done.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().location(goblet), loc::in_knapsack);
         EXPECT_EQ(t.s().container_count[knapsack], 1);
         // The load adds up the sizes of what is inside, here the goblet's 6. It is separate from
         // the weight, which counts only what the player carries directly.
         EXPECT_EQ(t.s().container_load[knapsack], 6);
         EXPECT_EQ(t.s().carried_weight, 5);  // the knapsack alone
         // Points belong to objects carried directly, so a treasure inside the knapsack earns
         // nothing even while the knapsack itself is carried.
         EXPECT_EQ(t.s().score, 0);
       }},
      {"not held", [](TransferGame& t) { carry(t, {knapsack}); }, "put lamp into knapsack",
       "A lamp: You don't have it.\n", nullptr},
      {"into itself", [](TransferGame& t) { carry(t, {knapsack}); }, "put knapsack in knapsack",
       "A knapsack: You can't put something into itself!\n", nullptr},
      {"until it is full",
       [](TransferGame& t) {
         carry(t, {knapsack, anvil, feather, brick});
       },
       "put anvil and brick and feather inside knapsack",
       "An anvil: Done.\nA feather: Done.\nA brick: There's no room.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().container_load[knapsack], 21); }},
      {"the key word with two keys held",
       [](TransferGame& t) {
         // "key" fits both keys held, so neither is moved. In the next case only the gold key is
         // held, and that alone settles which one is meant.
         carry(t, {knapsack, silver_key, gold_key});
       },
       "put key in knapsack", "A key: You must say which one you mean.\n", nullptr},
      {"the key word with one key held",
       [](TransferGame& t) {
         carry(t, {knapsack, gold_key});
       },
       "put key in knapsack", "A gold key: Done.\n", nullptr},
      {"the rod in the socket",
       [](TransferGame& t) {
         t.enter(rooms::passage_room);
         carry(t, {rod});
       },
       "put rod in socket", "A metal rod: Done.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().rod_inserted, 1); }},
      {"it is the last noun",
       [](TransferGame& t) {
         t.enter(rooms::passage_room);
         carry(t, {rod});
         // "it" stands for the last noun. With none remembered, as in the refusals above, "it" is
         // reported as a word not understood.
         t.s().last_noun = "rod";
       },
       "put it in socket", "A metal rod: Done.\n", nullptr},
      {"the worn surcoat",
       [](TransferGame& t) {
         carry(t, {knapsack, garment});
         // Putting a worn thing away also takes it off. The reply still says "being worn" because
         // it gives the name as it was before the move; the flag and the display name must have
         // changed by the time the check runs.
         t.s().garment_worn = 1;
       },
       "put surcoat in knapsack", "A surcoat (being worn): Done.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().garment_worn, 0);
         EXPECT_EQ(display_name(t.s(), garment), "a surcoat");
       }},
      {"the pyramid in the urn",
       [](TransferGame& t) {
         t.enter(rooms::pyramid_door);
         carry(t, {pyramid});
       },
       "put pyramid in urn", "A glass pyramid: Done.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().pyramid_in_holder, 1);
         // The pyramid's 50 points leave with it, and come back when it is taken out of the urn
         // again.
         EXPECT_EQ(t.s().score, 0);
       }},
      {"the locker with its hatch open",
       [](TransferGame& t) {
         t.enter(rooms::hatch_room);
         t.s().hatch_open = 1;
         carry(t, {lamp});
       },
       "put lamp in locker", "A lamp: Done.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().container_count[hatch_box], 2); }},
  });
}

// Putting on words two refusals differently from putting in: "First you must have it." for "You
// don't have it.", and "which key you mean" for "which one you mean". Code shared between the two
// must keep both wordings.
TEST(TransferContainers, PutOn) {
  run_cases({
      {"onto the table", [](TransferGame& t) { carry(t, {lamp}); }, "put lamp on table",
       "A lamp: Done.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().location(lamp), loc::on_rope_surface);
         // The rope is on the table from the start, so the lamp is the second object there and the
         // load of 11 is the size of both together.
         EXPECT_EQ(t.s().container_count[rope_surface], 2);
         EXPECT_EQ(t.s().container_load[rope_surface], 11);
       }},
      {"not held", nullptr, "put lamp onto shelf", "A lamp: First you must have it.\n", nullptr},
      {"the key word with two keys held",
       [](TransferGame& t) {
         carry(t, {silver_key, gold_key});
       },
       "put key on table", "A key: You must say which key you mean.\n", nullptr},
      {"the worn knapsack",
       [](TransferGame& t) {
         carry(t, {knapsack});
         t.s().knapsack_worn = 1;
       },
       "put knapsack upon shelf", "A knapsack (being worn): Done.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().knapsack_worn, 0);
         EXPECT_EQ(display_name(t.s(), knapsack), "a knapsack");
       }},
      {"no room on the altar",
       [](TransferGame& t) {
         t.enter(150);
         carry(t, {anvil});
         // The capacity is cut to 10 so that the anvil is too big for the altar.
         t.s().obj(altar, col::capacity) = 10;
       },
       "put anvil on altar", "An anvil: There's no room.\n", nullptr},
  });
}

// "all" goes through the carried objects by number and leaves out the container itself without a
// word, where naming the knapsack outright gets a refusal. If nothing has been placed by the end,
// a closing line says so; a refusal after something was placed does not bring that line.
TEST(TransferContainers, PutAll) {
  run_cases({
      {"never the knapsack into itself",
       [](TransferGame& t) {
         carry(t, {lamp, knapsack, goblet});
       },
       "put all in knapsack", "A lamp: Done.\nA silver goblet: Done.\n", nullptr},
      {"all but",
       [](TransferGame& t) {
         carry(t, {lamp, knapsack, goblet});
       },
       "put everything but lamp in knapsack", "A silver goblet: Done.\n", nullptr},
      {"the exclusion after the container",
       [](TransferGame& t) {
         carry(t, {lamp, knapsack, goblet});
       },
       "put all in knapsack except goblet", "A lamp: Done.\n", nullptr},
      {"the first letters are enough",
       [](TransferGame& t) {
         carry(t, {lamp, knapsack});
       },
       "put allspice in knapsack", "A lamp: Done.\n", nullptr},
      {"nothing to put", [](TransferGame& t) { carry(t, {knapsack}); }, "put all in knapsack",
       "You've got nothing to put there!\n", nullptr},
      {"two keys excluded by the key word",
       [](TransferGame& t) {
         // An exclusion that fits two keys does not stop the command, as an unclear key does in a
         // single put. Both keys are kept back and the rest goes ahead.
         carry(t, {lamp, silver_key, gold_key});
       },
       "put all but key on table",
       "You didn't say which key to exclude, so I'll keep them all.\nA lamp: Done.\n", nullptr},
      {"room runs out",
       [](TransferGame& t) {
         // The goblet was picked up last but has the lowest number of the three, so it goes in
         // first and the brick is the one left without room.
         carry(t, {knapsack, anvil, brick, goblet});
       },
       "put all in knapsack",
       "A silver goblet: Done.\nAn anvil: Done.\nA brick: There's no room.\n", nullptr},
      {"only the rod fits the mechanism",
       [](TransferGame& t) {
         t.enter(rooms::passage_room);
         // The lamp is refused on its own line, and as nothing else was tried the closing line
         // follows it.
         carry(t, {lamp});
       },
       "put all in mechanism", "A lamp: It doesn't fit.\nYou've got nothing to put there!\n",
       nullptr},
  });
}

// Where the setup itself runs a put, the object gets inside through the game's own code, so
// counts, loads and flags such as rod_inserted are already set when the take has to undo them.
TEST(TransferContainers, TakeFrom) {
  run_cases({
      {"off the table", nullptr, "take rope from table", "A coil of rope: Taken.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().container_count[rope_surface], 0);
         EXPECT_EQ(t.s().container_load[rope_surface], 0);
       }},
      {"not there", [](TransferGame& t) { carry(t, {lamp}); }, "take lamp from table",
       "A lamp: It's not there.\n", nullptr},
      {"the rod out of the socket",
       [](TransferGame& t) {
         t.enter(rooms::passage_room);
         carry(t, {rod});
         t.run("put rod in socket");
       },
       "take rod out of socket", "A metal rod: Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().rod_inserted, 0); }},
      {"the key from the open locker",
       [](TransferGame& t) {
         t.enter(rooms::hatch_room);
         t.s().hatch_open = 1;
       },
       "take key from locker", "An iron key: Taken.\n", nullptr},
      {"the key word, two keys inside",
       [](TransferGame& t) {
         // Here the choice is between the keys inside the knapsack, not those held: once both have
         // been put in, "key" fits two of its contents.
         carry(t, {knapsack, silver_key, gold_key});
         t.run("put silver key and gold key in knapsack");
       },
       "take key from knapsack", "A key: You must say which one you mean.\n", nullptr},
      {"all, past the weight limit",
       [](TransferGame& t) {
         // The knapsack stays in hand while everything else goes into it. On the way out the anvil
         // passes the weight limit and stays inside, but the feather, next in number, is still
         // taken: one refusal does not end the loop.
         carry(t, {knapsack, lamp, garment, anvil, feather});
         t.run("put all in knapsack");
       },
       "take all from knapsack",
       "A lamp: Taken.\nA surcoat: Taken.\nAn anvil: You're carrying too much.\n"
       "A feather: Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().location(anvil), loc::in_knapsack); }},
      {"all but",
       [](TransferGame& t) {
         carry(t, {knapsack, lamp, goblet});
         t.run("put all in knapsack");
       },
       "take all from knapsack except lamp", "A silver goblet: Taken.\n", nullptr},
      {"all, everything excluded",
       [](TransferGame& t) {
         // The knapsack is not empty, only everything in it is excluded, so the reply differs from
         // the "nothing to take from the knapsack" that an empty holder gets.
         carry(t, {knapsack, lamp});
         t.run("put all in knapsack");
       },
       "take all from knapsack but lamp", "There's nothing to take!\n", nullptr},
      {"the pyramid out of the urn",
       [](TransferGame& t) {
         t.enter(rooms::pyramid_door);
         carry(t, {pyramid});
         t.run("put pyramid in urn");
       },
       "take pyramid from urn", "A glass pyramid: Taken.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().pyramid_in_holder, 0);
         EXPECT_EQ(t.s().score, 50);
       }},
      {"the piano out of the locker leaves the hatch alone",
       [](TransferGame& t) {
         t.enter(rooms::hatch_room);
         t.s().hatch_open = 1;
         // The capacity is raised to 100 so that the piano can go in, and taking it out again must
         // not shut the hatch.
         t.s().obj(hatch_box, col::capacity) = 100;
         carry(t, {piano});
         t.run("put piano in locker");
       },
       "take piano from locker", "A small piano: Taken.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().hatch_open, 1); }},
  });
}

// The rod is used up, not stored: it goes out of play and the way east opens. All of this must
// hold as soon as the command ends, without the player leaving the room and coming back.
TEST(TransferContainers, RodInTheMechanismOpensThePassage) {
  TransferGame t;
  t.enter(rooms::passage_room);
  t.hold(rod);
  const std::vector<std::string> reply = t.run("put rod in mechanism");
  const std::vector<std::string> expected = {
      "A metal rod: Done.",
      "",
      "With a grinding of ancient gears the mechanism swallows the rod, and",
      "the east wall slides aside to reveal a passage.",
  };
  EXPECT_EQ(reply, expected);
  const GameState& s = t.s();
  EXPECT_EQ(s.passage_opened, 1);
  EXPECT_EQ(s.room_alt[93], 1);
  // exits belongs to the room the player is in, so it has to be renewed along with the lasting
  // mark in room_alt; otherwise the new way east would not be there yet.
  EXPECT_EQ(s.exits[directions::east], 94);
  EXPECT_EQ(s.location(rod), loc::out_of_play);
  EXPECT_EQ(s.carried_count, 0);
  // The room's own text is back in the buffer, now its alternate.
  EXPECT_EQ(s.text_record, 90);
  EXPECT_EQ(s.text.lines[1].substr(0, 31), "Where the east wall was, a pass");
  EXPECT_TRUE(totals_recount(s));

  // A single put leaves the mechanism's count at 0, so it is reported as empty. After "put all"
  // the count is 1 and the reply is a different one.
  EXPECT_EQ(t.reply("take rod from mechanism"), "There's nothing to take from the mechanism.\n");
}

TEST(TransferContainers, OnlyTheRodFitsTheMechanism) {
  TransferGame t;
  t.enter(rooms::passage_room);
  t.hold(lamp);
  // A single put stops at the refusal; only "put all" adds the line about having nothing to put
  // there.
  EXPECT_EQ(t.reply("put lamp in mechanism"), "A lamp: It doesn't fit.\n");
  EXPECT_EQ(t.s().location(lamp), loc::carried);
}

// The lamp has the lower number and is refused first, which must not keep the rod from its turn.
// The passage then opens just as it does for the single put.
TEST(TransferContainers, PutAllOpensThePassageToo) {
  TransferGame t;
  t.enter(rooms::passage_room);
  t.hold(rod);
  t.hold(lamp);
  const std::vector<std::string> reply = t.run("put all in mechanism");
  const std::vector<std::string> expected = {
      "A lamp: It doesn't fit.",
      "A metal rod: Done.",
      "",
      "With a grinding of ancient gears the mechanism swallows the rod, and",
      "the east wall slides aside to reveal a passage.",
  };
  EXPECT_EQ(reply, expected);
  EXPECT_EQ(t.s().exits[directions::east], 94);
  EXPECT_EQ(t.s().location(rod), loc::out_of_play);
  EXPECT_TRUE(totals_recount(t.s()));
}

// The winning move: the rug on the altar, then the ending's pages.
TEST(TransferContainers, TheRugOnTheAltarWins) {
  for (const char* command : {"put rug on altar", "put all on altar"}) {
    SCOPED_TRACE(command);
    TransferGame t;
    t.enter(150);
    t.hold(lamp);
    t.hold(rug);
    t.hold(goblet);  // after the rug in number: never placed
    // The keys are queued before the command because run() does not come back from the ending:
    // ProgramEnd leaves it. For the same reason the lines are read from output() afterwards and
    // not from what run() returns.
    t.type("\nx");
    bool ended = false;
    try {
      t.run(command);
    } catch (const ProgramEnd&) {
      ended = true;
    }
    EXPECT_TRUE(ended);
    const std::vector<std::string> lines = t.output();
    ASSERT_GE(lines.size(), 4u);
    const std::size_t rug_line = std::string(command) == "put rug on altar" ? 0 : 1;
    EXPECT_EQ(lines[rug_line], "A silk rug: Done.");
    EXPECT_EQ(lines[rug_line + 1], "Suddenly there is a deathly hush!");
    EXPECT_EQ(lines[rug_line + 2], "");
    EXPECT_EQ(lines[rug_line + 3],
              "The rug settles on the altar. Somewhere, a choir clears its throat.");
    EXPECT_EQ(t.s().location(goblet), loc::carried);
    if (rug_line == 1) {
      EXPECT_EQ(lines[0], "A lamp: Done.");
    }
  }
}

}  // namespace
}  // namespace qv::transfer_test
