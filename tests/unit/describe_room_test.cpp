// Room descriptions: the modes, light and darkness, the arrival events and
// transition texts, the ambient objects and the room 25 reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "describe/object_list.h"
#include "describe/room.h"
#include "describe/room_record.h"
#include "describe_fixture.h"
#include "scripted_game.h"
#include "state/catalogue.h"
#include "turn/startup.h"

namespace qv {
namespace {

using describe_test::WorldBuilder;
using test::ScratchFolder;
using test::ScriptedGame;
using Lines = std::vector<std::string>;

// Text numbers of the fixture's own extra texts, clear of the fixed ones.
constexpr int hall_draught = 80;
constexpr int pool_text = 81;
constexpr int pool_still = 82;
constexpr int landing_text = 83;
constexpr int hatch_room_text = 84;
constexpr int hatch_room_open_text = 85;
constexpr int fumes_text = 86;
constexpr int fumes_safe_text = 87;
constexpr int imp_text = 88;
constexpr int hatch_below_text = 89;

// The world shared by these tests. It has 140 rooms because the move from 140 to 1 needs that
// many; a room given no lines here shows just its name and whatever lies in it. Expected outputs
// below quote these texts word for word, so a change here must be made there too.
WorldBuilder describe_world() {
  WorldBuilder w(140);
  w.describe(2, {"A bare hall.", "", "Its walls are bare too."});
  w.room(2).extra_text = hall_draught;
  w.room(2).exits[directions::north] = 3;
  w.text(hall_draught, {"A draught whispers."});

  w.describe(3, {"A cellar that smells of old cheese."});
  w.room(3).dark = 1;

  w.describe(25, {"A pool."});
  w.room(25).extra_text = pool_text;
  // The last argument numbers the alternate text: once room_alt(25) is set, an arrival loads 82 in
  // place of 81.
  w.text(pool_text, {"The pool glimmers."}, pool_still);
  w.text(pool_still, {"The pool lies still."});
  w.text(texts::potion_reward_after, {"The pool has nothing more to say."});
  w.text(texts::potion_reward_none, {"You feel entirely unremarkable."});
  w.text(texts::potion_reward_given, {"You feel splendid."});

  w.describe(42, {"A landing."});
  w.room(42).extra_text = landing_text;
  w.text(landing_text, {"Dust settles."});
  w.text(texts::from_41_to_40_or_42, {"The stairs creak."});
  w.text(texts::from_36_to_41, {"You squeeze through."});
  w.text(texts::from_52_to_53, {"A small voice clears its throat."});
  w.text(texts::from_92_to_1, {"You slide down the opening."});
  w.text(texts::from_140_to_1, {"You tumble down the opening."});
  w.text(texts::from_111_to_112, {"You drop through the hatch."});
  w.text(texts::from_112_to_111, {"You climb up through the hatch."});
  w.text(texts::hatch_closed_112, {"The hatch above is shut."});
  w.text(texts::lever_arrival_18, {"The black thing shuffles aside."});

  w.describe(111, {"Above the hatch."});
  w.room(111).extra_text = hatch_room_text;
  w.text(hatch_room_text, {"The hatch is shut."}, hatch_room_open_text);
  w.text(hatch_room_open_text, {"The hatch gapes."});
  w.describe(112, {"Below the hatch."});
  w.room(112).extra_text = hatch_below_text;
  w.text(hatch_below_text, {"Drips echo."});

  w.describe(51, {"A room of fumes."});
  w.room(51).extra_text = fumes_text;
  w.text(fumes_text, {"The fumes are choking."}, fumes_safe_text);
  w.text(fumes_safe_text, {"The fumes slide off your cloak."});

  w.describe(53, {"The Imp's parlour."});
  w.room(53).extra_text = imp_text;
  w.text(imp_text, {"An Imp regards you."});

  // The record names a direction and a destination without setting has_door; the passage test
  // expects them to become the east exit when passage_opened is set.
  w.room(93).door_direction = directions::east;
  w.room(93).door_destination = 94;

  w.object(objects::lamp, "a lamp", 2);
  // The 0 keeps it out of the printed list: it lies in room 2 with the lamp, yet the hall's
  // expected list names the lamp alone.
  w.object(objects::everything, "everything", 2, 0);
  w.object(objects::door, "a door", 1000, 0);
  w.object(objects::in_every_room, "the air", 1000, 0);
  w.object(objects::knapsack, "a knapsack", 1000);
  w.object(objects::pyramid, "a pyramid", 1000);
  // Some tests move this object by its catalogue name, entrance_north, and then expect "a coin" in
  // the list.
  w.object(60, "a coin", 3);
  w.object(61, "a bead", 56);
  w.object(62, "a jar", 1000);
  // The pebble, the stone and the shell are the catalogue's rug, altar and statue, spread over
  // balance rooms for the gathering test.
  w.object(63, "a pebble", 131);
  w.object(64, "a stone", 132);
  w.object(65, "a shell", 134);
  return w;
}

// Gives each test its own folder, world files and newly prepared game. The game is held by pointer
// so that a test can change the world, write it again and replace the game with one made on the
// new files.
class DescribeRoom : public ::testing::Test {
 protected:
  DescribeRoom() : world(describe_world()) {
    // The files have to be on disk before the game is made on their folder.
    world.write(dir.path());
    game = std::make_unique<ScriptedGame>(dir.path());
    prepare_new_game(game->g);
  }

  GameState& s() { return game->g.s; }

  // Puts the player in a room without a movement command, so the two rooms need no exit between
  // them. The previous room matters because transition texts depend on the pair. Returns just the
  // lines printed since the output was last taken.
  Lines arrive(int from, int to, ShowReason reason = ShowReason::arrival) {
    s().previous_room = static_cast<num>(from);
    s().current_room = static_cast<num>(to);
    describe_room(game->g, reason);
    return game->output();
  }

  // Calls show_room directly, so what describe_room does on an arrival, such as moving the
  // shifting rooms on, does not happen.
  Lines look() {
    show_room(game->g, ShowReason::look);
    return game->output();
  }

  // Declared before the game, so it is destroyed after it: the folder outlasts the game made on
  // it.
  ScratchFolder dir;
  WorldBuilder world;
  std::unique_ptr<ScriptedGame> game;
};

// The hall's record has an empty line between its two sentences; it is missing here because blank
// lines of a description are not printed.
const Lines hall_in_full = {"Room 2", "A bare hall.", "Its walls are bare too.",
                            "A draught whispers.", "Beside you there lies a lamp."};
const Lines hall_in_short = {"Room 2", "Beside you there lies a lamp."};

TEST_F(DescribeRoom, BriefModeDescribesOnlyTheFirstVisitButLookAlways) {
  // The modes are 0 for verbose, 1 for brief and 2 for superbrief; a new game starts in brief.
  EXPECT_EQ(s().description_mode, 1);
  EXPECT_EQ(arrive(3, 2), hall_in_full);
  EXPECT_EQ(s().room_visited[2], 1);
  EXPECT_EQ(arrive(3, 2), hall_in_short);
  EXPECT_EQ(look(), hall_in_full);
}

TEST_F(DescribeRoom, SuperbriefShowsNamesAndObjectsEvenOnAFirstVisit) {
  s().description_mode = 2;
  EXPECT_EQ(arrive(3, 2), hall_in_short);
  EXPECT_EQ(look(), hall_in_full);
}

TEST_F(DescribeRoom, VerboseDescribesEveryArrival) {
  s().description_mode = 0;
  EXPECT_EQ(arrive(3, 2), hall_in_full);
  EXPECT_EQ(arrive(3, 2), hall_in_full);
}

TEST_F(DescribeRoom, ARestoredRoomIsDescribedOnceInAnyMode) {
  s().description_mode = 2;
  EXPECT_EQ(arrive(3, 2, ShowReason::restored), hall_in_full);
  // The full description belonged to that one restored showing; the mode is still superbrief.
  EXPECT_EQ(arrive(3, 2), hall_in_short);
}

TEST_F(DescribeRoom, OnlyALitLampCarriedOrLyingHereGivesLight) {
  struct Case {
    int lit;
    int lamp_at;
    bool light;
  };
  // The player stands in room 3, so a lamp at 3 lies here and one at 2 is elsewhere. Being lit is
  // not enough: inside the knapsack the lamp gives no light.
  const Case cases[] = {
      {1, loc::carried, true},  {1, 3, true},  {1, 2, false},
      {0, loc::carried, false}, {0, 3, false}, {1, loc::in_knapsack, false},
  };
  s().current_room = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE("lit " + std::to_string(c.lit) + ", lamp at " + std::to_string(c.lamp_at));
    s().lamp_lit = static_cast<num>(c.lit);
    s().location(objects::lamp) = static_cast<num>(c.lamp_at);
    EXPECT_EQ(has_light(game->g), c.light);
  }
}

TEST_F(DescribeRoom, ADarkRoomShowsOnlyItsDarkness) {
  s().lamp_lit = 1;  // but the lamp lies in room 2
  // Neither the room's name nor the coin lying in it is shown.
  EXPECT_EQ(arrive(2, 3), Lines{"It's very dark in here."});
  EXPECT_EQ(look(), Lines{"It's very dark in here."});

  s().location(objects::lamp) = loc::carried;
  EXPECT_EQ(look(), (Lines{"Room 3", "A cellar that smells of old cheese.",
                           "Beside you there lies a coin."}));
}

TEST_F(DescribeRoom, TransitionTextsReplaceTheRoomsExtraText) {
  struct Case {
    int from;
    int to;
    std::string text;
  };
  const Case cases[] = {
      {41, 42, "The stairs creak."},
      {41, 40, "The stairs creak."},
      {36, 41, "You squeeze through."},
      {52, 53, "A small voice clears its throat."},
      {92, 1, "You slide down the opening."},
      {140, 1, "You tumble down the opening."},
      {111, 112, "You drop through the hatch."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    // Verbose, so that each arrival would print the room's own extra text if the transition had
    // not replaced it, even on a second visit: room 1 is entered twice.
    s().description_mode = 0;
    const Lines out = arrive(c.from, c.to);
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0], c.text);
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2], "Room " + std::to_string(c.to));
    for (const std::string& line : out) {
      EXPECT_NE(line, "Dust settles.");
      EXPECT_NE(line, "An Imp regards you.");
      EXPECT_NE(line, "Drips echo.");
    }
    // Below the closed hatch its reminder reloads the room's own text.
    if (c.to != rooms::hatch_room) {
      // This is how the room's own text disappears: the transition leaves the empty record loaded
      // in its place.
      EXPECT_EQ(s().text_record, texts::empty);
    }
  }
  // The landing's own text returns on an ordinary arrival.
  EXPECT_EQ(arrive(43, 42), (Lines{"Room 42", "A landing.", "Dust settles."}));
}

TEST_F(DescribeRoom, TheHatchTextsDependOnTheHatch) {
  s().description_mode = 0;
  // Closed: the way up has its text and the room above keeps its own.
  EXPECT_EQ(arrive(112, 111), (Lines{"You climb up through the hatch.", "", "Room 111",
                                     "Above the hatch.", "The hatch is shut."}));
  // Below a closed hatch: its reminder on every showing, before the list.
  s().location(objects::entrance_north) = 112;
  const Lines below = {"Room 112", "Below the hatch.", "Drips echo.", "The hatch above is shut.",
                       "Beside you there lies a coin."};
  // Coming from 113 avoids the transition text, leaving only the reminder to test.
  EXPECT_EQ(arrive(113, 112), below);
  EXPECT_EQ(look(), below);
  // Printing the reminder used the text buffer, so the room's own text must be back in it;
  // otherwise the next look would lose "Drips echo."
  EXPECT_EQ(s().text_record, hatch_below_text);

  // Open: no transition texts, and room 111 shows its alternate.
  s().hatch_open = 1;
  EXPECT_EQ(arrive(111, 112), (Lines{"Room 112", "Below the hatch.", "Drips echo.",
                                     "Beside you there lies a coin."}));
  EXPECT_EQ(arrive(112, 111), (Lines{"Room 111", "Above the hatch.", "The hatch gapes."}));
  // The arrival set this mark from the open hatch, and the mark selects the alternate text.
  EXPECT_EQ(s().room_alt[111], 1);
}

TEST_F(DescribeRoom, TheLeverLetsThePlayerPastTheBlackThing) {
  s().lever_pulled = 1;
  const Lines out = arrive(rooms::panel_room, rooms::guarded_doorway);
  // Just the transition text, the blank line and the name are compared, which needs at least three
  // lines of output.
  EXPECT_EQ(Lines(out.begin(), out.begin() + 3),
            (Lines{"The black thing shuffles aside.", "", "Room 18"}));
  s().lever_pulled = 0;
  EXPECT_EQ(arrive(rooms::panel_room, rooms::guarded_doorway), Lines{"Room 18"});
}

TEST_F(DescribeRoom, ThePotionRewardIsShownOnceOnTheFirstFullDescription) {
  s().potion_drunk = 1;
  EXPECT_EQ(arrive(24, 25),
            (Lines{"Room 25", "A pool.", "The pool glimmers.", "You feel splendid."}));
  EXPECT_EQ(s().score, 10);
  // 2 marks the reward as settled. A value of 1 only selects the alternate text and leaves the
  // reward to come, as the superbrief test shows.
  EXPECT_EQ(s().room_alt[25], 2);
  EXPECT_EQ(s().room_alt[24], 1);
  // The follow-up text stays loaded as the room's text, so look prints it; the next arrival loads
  // the room's own record again and, through room_alt, its alternate.
  EXPECT_EQ(s().text_record, texts::potion_reward_after);
  EXPECT_EQ(look(), (Lines{"Room 25", "A pool.", "The pool has nothing more to say."}));
  s().description_mode = 0;
  EXPECT_EQ(arrive(24, 25), (Lines{"Room 25", "A pool.", "The pool lies still."}));
  EXPECT_EQ(s().score, 10);
}

TEST_F(DescribeRoom, ThePotionRewardWithoutThePotionIsGoneForGood) {
  EXPECT_EQ(arrive(24, 25),
            (Lines{"Room 25", "A pool.", "The pool glimmers.", "You feel entirely unremarkable."}));
  // Drinking now is too late: the first full description has already settled the reward, so the
  // score stays at 0.
  s().potion_drunk = 1;
  s().description_mode = 0;
  EXPECT_EQ(arrive(24, 25), (Lines{"Room 25", "A pool.", "The pool lies still."}));
  EXPECT_EQ(s().score, 0);
}

TEST_F(DescribeRoom, AFirstVisitInSuperbriefKeepsThePotionReward) {
  s().potion_drunk = 1;
  s().description_mode = 2;
  EXPECT_EQ(arrive(24, 25), Lines{"Room 25"});
  EXPECT_EQ(arrive(24, 25), Lines{"Room 25"});
  EXPECT_EQ(s().room_alt[25], 1);
  EXPECT_EQ(s().score, 0);
  // The second arrival loaded the alternate already, as room_alt(25) was 1.
  EXPECT_EQ(look(), (Lines{"Room 25", "A pool.", "The pool lies still.", "You feel splendid."}));
  EXPECT_EQ(s().score, 10);
  EXPECT_EQ(look(), (Lines{"Room 25", "A pool.", "The pool has nothing more to say."}));
  EXPECT_EQ(s().score, 10);
}

TEST_F(DescribeRoom, AFirstVisitInTheDarkKeepsThePotionReward) {
  // The shared world has this room lit, so the test writes the files anew and makes a second game
  // on them.
  world.room(25).dark = 1;
  world.write(dir.path());
  game = std::make_unique<ScriptedGame>(dir.path());
  prepare_new_game(game->g);
  s().potion_drunk = 1;
  EXPECT_EQ(arrive(24, 25), Lines{"It's very dark in here."});
  s().lamp_lit = 1;
  s().location(objects::lamp) = loc::carried;
  // Verbose makes the next arrival a full description whether or not the dark one counted as a
  // visit.
  s().description_mode = 0;
  EXPECT_EQ(arrive(24, 25),
            (Lines{"Room 25", "A pool.", "The pool lies still.", "You feel splendid."}));
  EXPECT_EQ(s().score, 10);
}

TEST_F(DescribeRoom, TheShiftingRoomsCycleOnEveryArrival) {
  EXPECT_EQ(s().shifting_room, 48);
  const int expected[] = {45, 46, 47, 48, 45};
  // The count starts at 48, the last of the four rooms, so the first arrival wraps round to 45.
  // The room asked for, 46, does not decide where the player ends up.
  for (int room : expected) {
    EXPECT_EQ(arrive(44, 46).at(0), "Room " + std::to_string(room));
    EXPECT_EQ(s().current_room, room);
  }
  EXPECT_EQ(look().at(0), "Room 45");
  EXPECT_EQ(s().current_room, 45);
}

TEST_F(DescribeRoom, ABalanceRoomGathersWhatLiesInItsPartners) {
  arrive(129, 130);
  EXPECT_EQ(s().location(objects::rug), 130);
  EXPECT_EQ(s().location(objects::altar), 130);
  EXPECT_EQ(s().location(objects::statue), 134);  // the other group
  // The first arrival moved both objects to 130. Putting the rug back in 131 leaves them in two
  // different rooms, and entering 132 must fetch from both.
  s().location(objects::rug) = 131;
  EXPECT_EQ(arrive(130, 132).back(), "Beside you there lies a pebble and a stone.");
}

TEST_F(DescribeRoom, Room51KillsWithoutTheGarmentWorn) {
  // Puts the coin in the room: the deadly arrival stops before the object list, and the survived
  // one prints it.
  s().location(objects::entrance_north) = 51;
  EXPECT_EQ(arrive(50, 51), (Lines{"Room 51", "A room of fumes.", "The fumes are choking."}));
  EXPECT_EQ(s().player_dead, 1);

  s().garment_worn = 1;
  s().description_mode = 0;
  EXPECT_EQ(arrive(50, 51), (Lines{"Room 51", "A room of fumes.", "The fumes slide off your cloak.",
                                   "Beside you there lies a coin."}));
  // The test never resets the 1 from the first arrival, so the survived arrival itself must clear
  // it.
  EXPECT_EQ(s().player_dead, 0);
}

TEST_F(DescribeRoom, TheImpsRoomGathersRoom56AndListsNothing) {
  // Coming from 54 rather than 52 gives no transition text, so the room's own text appears. The
  // bead gathered from room 56 lies here too, but no list is printed.
  EXPECT_EQ(arrive(54, 53), (Lines{"Room 53", "The Imp's parlour.", "", "An Imp regards you."}));
  EXPECT_EQ(s().location(objects::hatch_box), 53);
}

TEST_F(DescribeRoom, ThePyramidInTheJarUnlocksDoor23) {
  s().location(objects::pyramid) = loc::in_pyramid_holder;
  // The doors follow the pyramid on an arrival in an unrelated room, and a dark one at that.
  arrive(2, 3);
  EXPECT_EQ(s().door_locked[23], 0);
  EXPECT_EQ(s().door_locked[115], 0);
  EXPECT_EQ(s().pyramid_in_holder, 1);
  // Opened by hand so that taking the pyramid away can be seen to shut door 23 as well as lock it.
  s().door_open[23] = 1;
  s().location(objects::pyramid) = loc::carried;
  arrive(2, 3);
  EXPECT_EQ(s().door_locked[23], 1);
  EXPECT_EQ(s().door_locked[115], 1);
  EXPECT_EQ(s().door_open[23], 0);
  EXPECT_EQ(s().pyramid_in_holder, 0);
}

TEST_F(DescribeRoom, RoomFieldsOpenDoorsAndPlaceTheAmbientObjects) {
  RoomRecord& hall = world.room(4);
  hall.exits[directions::south] = 2;
  hall.has_door = 1;
  hall.door_direction = directions::west;
  hall.door_destination = 5;
  hall.has_object_9 = hall.has_object_10 = hall.has_object_11 = hall.has_object_12 = 1;
  hall.has_object_39 = hall.has_object_53 = 1;
  hall.dark = 1;
  hall.high = 1;
  // No room of this world has this number, so it shows that the field is passed on as it stands.
  hall.landing_location = 504;
  // Room 53 gets the same door and flags, so any difference in the results comes from the room
  // number.
  world.room(53) = hall;
  world.write(dir.path());
  game = std::make_unique<ScriptedGame>(dir.path());
  prepare_new_game(game->g);
  GameState& fresh = s();

  fresh.door_open[4] = 1;
  fresh.current_room = 4;
  // The record must be read first, since read_room_fields works on the record last read.
  read_room_record(game->g, 4);
  read_room_fields(game->g);
  EXPECT_EQ(fresh.exits[directions::south], 2);
  EXPECT_EQ(fresh.exits[directions::west], 5);
  EXPECT_EQ(fresh.landing_location, 504);
  EXPECT_EQ(fresh.room_is_dark, 1);
  EXPECT_EQ(fresh.room_is_high, 1);
  EXPECT_EQ(fresh.room_has_door, 1);
  // 9 to 12, 39 and 53 each have a flag in the record. 5, 8 and 13 have none of their own and are
  // placed by other means.
  for (int object : {5, 8, 9, 10, 11, 12, 13, 39, 53}) {
    EXPECT_EQ(fresh.location(object), 4) << "object " << object;
  }

  // Room 53's door never opens the way; ambient objects stay where they
  // were last placed.
  fresh.door_open[53] = 1;
  fresh.current_room = rooms::imp_room;
  read_room_record(game->g, 53);
  read_room_fields(game->g);
  EXPECT_EQ(fresh.exits[directions::west], 0);
  fresh.current_room = 6;
  read_room_record(game->g, 6);
  read_room_fields(game->g);
  // Room 6 has no flag for the window, so it stays in 53, while "everything" moves along with the
  // player.
  EXPECT_EQ(fresh.location(objects::window), 53);
  EXPECT_EQ(fresh.location(objects::everything), 6);
  EXPECT_EQ(fresh.room_has_door, 0);
}

TEST_F(DescribeRoom, RoomFieldsKeepThePassageAndPlaceTheRoomsOwnObjects) {
  s().current_room = rooms::passage_room;
  read_room_record(game->g, rooms::passage_room);
  read_room_fields(game->g);
  EXPECT_EQ(s().exits[directions::east], 0);
  s().passage_opened = 1;
  // The record is not read again: the same record gives a different east exit once the flag is
  // set.
  read_room_fields(game->g);
  EXPECT_EQ(s().exits[directions::east], 94);

  // One object serves several rooms by being moved to the one the player is in, as with the
  // two-way entrance in 110 and then 129.
  const std::pair<int, std::vector<int>> placed[] = {
      {110, {objects::two_way_entrance}},
      {129, {objects::two_way_entrance}},
      {87, {objects::chasm, objects::bridge}},
      {88, {objects::chasm, objects::bridge}},
  };
  for (const auto& [room, objects_here] : placed) {
    s().current_room = static_cast<num>(room);
    read_room_record(game->g, room);
    read_room_fields(game->g);
    for (int object : objects_here) EXPECT_EQ(s().location(object), room) << object;
  }
}

TEST_F(DescribeRoom, TheExtraTextGivesWayToItsAlternate) {
  s().current_room = rooms::hatch_above;
  read_room_record(game->g, 111);
  load_room_text(game->g);
  EXPECT_EQ(s().text_record, hatch_room_text);
  // Record lines count from 1 and are padded with spaces to the full width, so only the first 18
  // characters, the length of the sentence, are compared.
  EXPECT_EQ(s().text.lines[1].substr(0, 18), "The hatch is shut.");
  s().room_alt[111] = 1;
  load_room_text(game->g);
  // text_record still names the base text although the buffer holds the alternate's lines, so it
  // cannot tell which of the two is showing.
  EXPECT_EQ(s().text_record, hatch_room_text);
  EXPECT_EQ(s().text.lines[1].substr(0, 16), "The hatch gapes.");

  s().current_room = rooms::transition_42;  // an extra text without an alternate
  // With no alternate to go to, the mark has no effect and the room keeps its own text.
  s().room_alt[42] = 1;
  read_room_record(game->g, 42);
  load_room_text(game->g);
  EXPECT_EQ(s().text.lines[1].substr(0, 13), "Dust settles.");

  s().current_room = 3;  // no extra text at all
  read_room_record(game->g, 3);
  load_room_text(game->g);
  // A room without extra text must also blank the buffer, or the landing's "Dust settles." would
  // still be in it.
  EXPECT_EQ(s().text_record, 0);
  EXPECT_TRUE(s().text.lines[1].find_first_not_of(' ') == std::string::npos);
}

}  // namespace
}  // namespace qv
