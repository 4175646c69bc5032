// The one-word commands and movement, played on the walking fixture world.
#include "turn/special_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "describe/room.h"
#include "rules/imp.h"
#include "session.h"
#include "state/catalogue.h"
#include "turn/movement.h"

namespace qv {
namespace {

using test::Session;

const std::string loop_world = std::string(QV_FIXTURE_WORLDS) + "/loop";

// Plays the lines from start-up on, all typed ahead, and returns the game
// state at the prompt after the last of them.
struct Played {
  explicit Played(const std::vector<std::string>& lines) {
    std::string keys = "\r\r";
    for (const std::string& line : lines) keys += line + "\n";
    ScriptedKeyboard keyboard(keys);
    Game g(screen, keyboard, 1, loop_world);
    try {
      run(g);
      ended = true;
    } catch (InputExhausted&) {
    }
    state = g.s;
  }
  Screen screen;
  GameState state;
  bool ended = false;
};

class Walking : public ::testing::Test {
 protected:
  Session game{loop_world};
  GameState& s = game.state();

  // Puts the player in a room as if they had walked in.
  void stand_in(int room) {
    s.current_room = static_cast<num>(room);
    describe_room(game.game());
  }
};

TEST_F(Walking, DirectionsByShortWordAndFullName) {
  EXPECT_EQ(s.current_room, 2);
  EXPECT_EQ(game.command("n").front(), "The Porch");
  EXPECT_EQ(s.previous_room, 2);
  EXPECT_EQ(game.command("south").front(), "The Junction");
  EXPECT_EQ(s.current_room, 2);
  EXPECT_EQ(s.previous_room, 3);
  game.say("northeast");
  EXPECT_EQ(s.current_room, 52);
  game.say("sw");
  EXPECT_EQ(s.current_room, 2);
}

TEST_F(Walking, ABarredWayChangesNothing) {
  game.say("n");
  EXPECT_EQ(game.say("w"), "You can't go that way.\n");
  EXPECT_EQ(s.current_room, 3);
  EXPECT_EQ(s.previous_room, 2);
  // The door north is closed, though no exit north is listed.
  EXPECT_EQ(game.say("north"),
            "Your nose flattens itself against the closed door as you try that.\n");
  EXPECT_EQ(s.current_room, 3);
  // Open, the door's way is patched into the exits when the room is read.
  s.door_open[3] = 1;
  stand_in(3);
  EXPECT_EQ(game.command("n").front(), "The Hallway");
}

TEST_F(Walking, TheDarkShowsNothingButTheDark) {
  EXPECT_EQ(game.say("e"), "It's very dark in here.\n");
  EXPECT_EQ(s.current_room, 4);
}

TEST_F(Walking, TheShiftingRoomsCycleWhateverWayIsTaken) {
  for (int room : {45, 46, 47, 48, 45}) {
    game.say("s");
    EXPECT_EQ(s.current_room, room);
    game.say("n");
    EXPECT_EQ(s.current_room, 2);
  }
  game.say("s");
  EXPECT_EQ(s.current_room, 46);
  game.say("e");  // the way east of 46 says 48, but the cycle says 47
  EXPECT_EQ(s.current_room, 47);
}

TEST_F(Walking, TheGuardedWays) {
  stand_in(rooms::guarded_doorway);
  s.lever_pulled = 1;
  EXPECT_EQ(game.say("n"), "There's a big black thing blocking the doorway!\n");
  s.lever_pulled = 0;
  game.say("n");
  EXPECT_EQ(s.current_room, rooms::panel_room);

  stand_in(rooms::witch_room);
  EXPECT_EQ(game.say("e"), "The witch cackles, and stops you.\n");
  s.kraznya_said = 1;
  game.say("e");
  EXPECT_EQ(s.current_room, rooms::witch_way);

  stand_in(rooms::chasm_near);
  s.brazbor_said = 1;
  game.say("e");
  EXPECT_EQ(s.current_room, rooms::chasm_far);
}

TEST_F(Walking, TheFatalWaysShowTheirTextAndDie) {
  stand_in(rooms::chasm_near);
  const std::string reply = game.say("e");
  EXPECT_NE(reply.find("Thin air does not hold."), std::string::npos) << reply;
  EXPECT_NE(reply.find("sudden attack of death"), std::string::npos) << reply;
  EXPECT_EQ(s.current_room, rooms::chasm_near);
}

TEST_F(Walking, TheWeighingRoomsCountWhatIsCarried) {
  stand_in(rooms::balance_approach);
  for (int count : {0, 1, 3}) {
    s.carried_count = static_cast<num>(count);
    EXPECT_EQ(game.say("e"), "An unseen force stops you.\n") << count;
  }
  s.carried_count = 3;
  game.say("n");
  EXPECT_EQ(s.current_room, rooms::balance_137);
  s.carried_count = 2;
  EXPECT_EQ(game.say("e"), "An unseen force stops you.\n");
  s.carried_count = 3;
  game.say("e");
  EXPECT_EQ(s.current_room, rooms::balance_a_middle);

  stand_in(rooms::balance_approach);
  s.carried_count = 2;
  s.balance_tipped = 1;
  game.say("e");
  EXPECT_EQ(s.current_room, rooms::balance_138);
}

TEST_F(Walking, TheScalesTipByWeight) {
  // From the south alcove with four things: lighter than the far pan
  // arrives, equal tips into the middle, heavier dies.
  stand_in(rooms::balance_136);
  s.carried_count = 4;
  s.player_weight = 73;
  s.weight_in_133_135 = 74;
  game.say("e");
  EXPECT_EQ(s.current_room, rooms::balance_a_last);

  stand_in(rooms::balance_136);
  s.weight_in_133_135 = 73;
  const std::string tipped = game.say("e");
  EXPECT_EQ(s.current_room, rooms::balance_a_middle);
  EXPECT_EQ(s.balance_tipped, 1);
  EXPECT_EQ(tipped.rfind("The scales settle", 0), 0u) << tipped;

  // Between the pans, the lighter side drops the player into the other.
  stand_in(rooms::balance_a_first);
  s.player_weight = 69;
  s.weight_in_130_132 = 68;
  EXPECT_EQ(game.say("e").rfind("The pan lurches", 0), 0u);
  EXPECT_EQ(s.current_room, rooms::balance_b_first);
  s.weight_in_133_135 = 0;
  game.say("w");
  EXPECT_EQ(s.current_room, rooms::balance_a_first);
  s.weight_in_130_132 = 69;
  game.say("e");
  EXPECT_EQ(s.current_room, rooms::balance_b_last);
}

TEST_F(Walking, TheScalesKillAHeavierPlayer) {
  for (const bool piano_below : {true, false}) {
    Session fresh{loop_world};
    GameState& st = fresh.state();
    st.current_room = rooms::balance_136;
    describe_room(fresh.game());
    if (!piano_below) st.location(objects::piano) = rooms::balance_b_middle;
    st.carried_count = 4;
    st.player_weight = 73;
    st.weight_in_133_135 = 72;
    const std::string reply = fresh.say("e");
    const char* text = piano_below ? "The piano on the far pan" : "fling you into the rafters";
    EXPECT_NE(reply.find(text), std::string::npos) << reply;
    EXPECT_NE(reply.find("sudden attack of death"), std::string::npos) << reply;
    EXPECT_EQ(st.current_room, rooms::balance_136);
  }
}

TEST_F(Walking, TheNumberImpBlocksTheWayOutAndHearsNumbers) {
  game.say("ne");
  const std::string greeting = game.say("s");
  EXPECT_EQ(s.current_room, rooms::imp_room);
  EXPECT_EQ(s.imp_active, 1);
  EXPECT_TRUE(imp_wants_digits(s));
  EXPECT_NE(greeting.find("asks the imp"), std::string::npos) << greeting;
  EXPECT_EQ(game.say("s"), "The Number Imp blocks your exit.\n");
  EXPECT_EQ(s.current_room, rooms::imp_room);
  EXPECT_EQ(s.imp_wrong_answers, 0);  // "s" is no number

  game.say(std::to_string(s.imp_expected));
  EXPECT_EQ(s.current_room, rooms::beyond_imp);
  EXPECT_EQ(s.imp_active, 0);
  EXPECT_FALSE(imp_wants_digits(s));
  EXPECT_EQ(s.exits[directions::south], 2);  // room 56's ways are loaded
  game.say("s");
  EXPECT_EQ(s.current_room, 2);
}

TEST_F(Walking, ADeathAfterADirectionWordLeavesTheNextCommandAlone) {
  // "s" in the Imp's room is a (blocked) direction and then a fatal wrong
  // input: the next take after beginning again is an ordinary take.
  game.say("ne");
  game.say("s");
  s.imp_wrong_answers = 6;
  game.say("s\nb");
  EXPECT_EQ(s.current_room, 2);
  EXPECT_EQ(game.say("take lamp"), "Taken.\n");
  EXPECT_EQ(s.location(objects::lamp), loc::carried);
}

TEST_F(Walking, OneLetterCommands) {
  EXPECT_EQ(game.say("x"), "I don't understand \"x\".\n");
  EXPECT_EQ(game.say("5"), "I don't understand \"5\".\n");
  EXPECT_EQ(game.say("z"), "Time passes ...\n");
  EXPECT_EQ(game.command("l").front(), "The Junction");
  EXPECT_EQ(game.say("."), "");
}

TEST_F(Walking, MetaWordsAndTheirPieces) {
  EXPECT_EQ(game.say("wait"), "Time passes ...\n");
  EXPECT_EQ(game.say("wai"), "Time passes ...\n");
  EXPECT_EQ(game.say("ait"), "Time passes ...\n");
  EXPECT_EQ(game.say("wear"), "Tut, tut, such language!\n");
  EXPECT_EQ(game.say("erbose"), "[Verbose descriptions]\n");
  EXPECT_EQ(s.description_mode, 0);
  EXPECT_EQ(game.say("brief"), "[Brief descriptions]\n");
  EXPECT_EQ(game.say("color"), "");
  // A piece inside a list word names no command and does nothing, silently;
  // a hit in the list's first two characters is no meta word at all.
  EXPECT_EQ(game.say("ore"), "");
  EXPECT_EQ(game.say("tor"), "");
  EXPECT_EQ(game.say("01"), "I don't understand that entry.\n");
  EXPECT_EQ(game.say("lamp0"), "I don't understand that entry.\n");
  EXPECT_EQ(game.say("1a"), "I don't understand that entry.\n");
}

TEST_F(Walking, BareVerbsAndBareNouns) {
  const std::string omitted = "It would seem that you have omitted to specify a noun!\n";
  EXPECT_EQ(game.say("take"), omitted);
  EXPECT_EQ(game.say("ake"), omitted);
  EXPECT_EQ(game.say("look under"), omitted);
  EXPECT_EQ(game.say("lamp"), "What do you want to do with the lamp?\n");
  EXPECT_EQ(s.last_noun, "lamp");
  EXPECT_EQ(game.say("xyzzy"), "I don't understand that entry.\n");
  EXPECT_EQ(game.say("amp"), "I don't understand that entry.\n");
}

TEST_F(Walking, AgainRepeatsThePreviousLine) {
  game.say("n");
  EXPECT_EQ(game.say("w"), "You can't go that way.\n");
  EXPECT_EQ(game.say("g"), "You can't go that way.\n");
  EXPECT_EQ(game.say("again"), "You can't go that way.\n");
  EXPECT_EQ(game.say("gain"), "You can't go that way.\n");
  EXPECT_EQ(game.say("z. g"), "Time passes ...\n\nYou can't go that way.\n");
  // A replay costs no move of its own.
  EXPECT_EQ(Played({"n", "w", "g", "again"}).state.moves, 4);
}

// "go north" is recognised again as "north"; "g" replays the line as
// typed, each time, just as typing it again would.
TEST(AgainTest, ReplaysARedirectedLineAsOftenAsAsked) {
  Session typed{loop_world};
  Session replayed{loop_world};
  EXPECT_EQ(replayed.say("go north"), typed.say("go north"));
  EXPECT_EQ(typed.state().current_room, 3);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(replayed.say("g"), typed.say("go north"));
    EXPECT_EQ(replayed.state().current_room, typed.state().current_room);
    EXPECT_EQ(replayed.state().moves, typed.state().moves);
    EXPECT_EQ(replayed.state().current_line, "go north");
  }
}

// The replay guard: "again" replays, except in a pass that is itself a
// replay, where it does nothing and leaves the line alone.
TEST_F(Walking, AgainInAReplayingPassIsRefused) {
  for (const char* word : {"g", "again"}) {
    for (const bool replaying : {false, true}) {
      SCOPED_TRACE(std::string(word) + (replaying ? " replaying" : ""));
      s.previous_line = "z";
      s.current_line = word;
      s.command_text = word;
      const Next next = special_command(game.game(), word, TurnState{.replaying = replaying});
      EXPECT_EQ(next, replaying ? Next::top : Next::parse);
      EXPECT_EQ(s.command_text, replaying ? word : "z");
    }
  }
}

TEST_F(Walking, AReplayedAgainDoesNothing) {
  // A declined quit keeps its answer as the current line, so "g" replays
  // "g": that replay does nothing instead of going round for ever.
  game.say("q\ng");
  EXPECT_EQ(s.current_line, "g");
  EXPECT_FALSE(game.ended());
  EXPECT_EQ(game.say("g"), "");
  EXPECT_EQ(game.say("z"), "Time passes ...\n");

  const Played played({"q", "g", "g", "z"});
  EXPECT_FALSE(played.ended);
  EXPECT_EQ(played.state.moves, 3);
}

TEST_F(Walking, EveryCommandOfALineCostsAMove) {
  const Played played({"n. s then z"});
  EXPECT_EQ(played.state.moves, 3);
  EXPECT_EQ(played.state.current_room, 2);
  // Empty commands count their moves and do nothing else.
  EXPECT_EQ(Played({". .", "take lamp."}).state.moves, 4);
}

TEST_F(Walking, BadInputAlwaysGetsAReplyAndTheGameGoesOn) {
  const std::string lines[] = {
      std::string(75, '!'),
      std::string(75, '.'),
      "!@#$%^&*()_+-=[]{};':\",<>/?\\|`~",
      "1234567890123456789012345678901234567890",
      "0",
      "n then then then then then then then s",
      ".n.",
      "take it",
      "take all but",
      "take all but ",
      "drop everything except",
      "blorp flump wibble",
      "take wibble from flump",
      "put in to on to from under",
      "it",
      "the",
      "and and and",
      "then",
      "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k",
  };
  for (const std::string& line : lines) {
    const int moves = s.moves;
    const auto reply = game.command(line);
    EXPECT_GT(s.moves, moves) << line;
    EXPECT_FALSE(game.ended()) << line;
    bool said_something = false;
    for (const std::string& row : reply) said_something = said_something || !row.empty();
    const bool only_separators = line.find_first_not_of(". ") == std::string::npos;
    // "it" alone lies inside the meta word "wait": a piece that does nothing.
    const bool meta_piece = line == "it";
    if (!only_separators && !meta_piece) {
      EXPECT_TRUE(said_something) << line;
    }
  }
  EXPECT_EQ(game.command("l").front(), s.vocab.room_name[s.current_room]);
}

}  // namespace
}  // namespace qv
