// The world's own words: a copy of the catalogue fixture with a Detail.Fil
// of a few scenery entries in room 2 and descriptions and readings of a
// few objects, played through the real turn loop; and the file itself read
// back, and refused when it is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_error.h"
#include "data/detail_file.h"
#include "scratch_folder.h"
#include "session.h"
#include "state/catalogue.h"

namespace qv {
namespace {

// The macro must expand to a string literal, since it is joined to "/catalogue" by placing the two
// side by side. Tests that need a detail file play a copy of this folder, so nothing here writes
// into the fixture itself.
const std::string catalogue = QV_FIXTURE_WORLDS "/catalogue";
constexpr int box = 61;      // the catalogue's dumb waiter, not in room 2
constexpr int teacup = 7;    // portable, in room 2
constexpr int fountain = 9;  // fixed, placed in room 2
constexpr int vase = 66;     // portable, in room 2

// One scenery entry in a form the tests can alter before it goes into a WorldDetails. The words,
// lines and refusal are views that own no text, so they must point at something that outlives the
// row; the rows in these tests are built from literals.
struct SceneryRow {
  int room;
  std::vector<std::string_view> words;
  std::vector<std::string_view> description;
  std::string_view refusal;
};

// Order matters here. Two entries share the word "frame" and the earlier one answers to it, while
// "picture frame" still reaches the later one. The last entry belongs to room 3 despite the
// function's name, so the tests can show that entries do not leak between rooms. Later tests spoil
// entries by index, so inserting a row would shift them and the numbers in the expected messages.
std::vector<SceneryRow> room_2_rows() {
  return {
      {2, {"portrait", "old portrait"}, {"A stern lady in oils.", "", "She disapproves."}, ""},
      {2, {"frame", "gilt frame"}, {"Gilt, and chipped."}, "The frame stays put."},
      {2, {"frame", "picture frame"}, {"Never shown: the first frame wins."}, "Nor this."},
      {2, {"box"}, {"A box painted on the wall."}, ""},
      {2, {"vases"}, {"A row of vases, glued down."}, ""},
      {3, {"mat"}, {"A mat in room 3."}, ""},
  };
}

// Entries are added in the order of the rows, and messages count them from 1, so rows[1] is
// reported as "scenery 2".
WorldDetails details_of(const std::vector<SceneryRow>& rows) {
  WorldDetails d;
  for (const SceneryRow& r : rows) d.add_scenery(r.room, r.words, r.description, r.refusal);
  return d;
}

WorldDetails room_2_details() {
  return details_of(room_2_rows());
}

// The catalogue world with `details` beside it.
class SceneryWorld {
 public:
  // The fixture is copied first and the detail file written last. With no options given, copy_file
  // throws when its target exists, so writing first would fail if the fixture ever gained a file
  // of that name.
  explicit SceneryWorld(const WorldDetails& details) {
    for (const auto& f : std::filesystem::directory_iterator(catalogue)) {
      std::filesystem::copy_file(f.path(), dir_.path() / f.path().filename());
    }
    dir_.write(detail_file_name, format_detail_file(details));
  }
  std::string path() const { return dir_.path().string(); }

 private:
  // Owns the folder that path() names, so the tests declare the world before the sessions that
  // play from it, and it is destroyed after them.
  test::ScratchFolder dir_;
};

// No command moves the player first, so this relies on the game starting in room 2. The portrait
// has three description lines, the middle one empty, and the reply shows just the two with text.
// Its refusal is empty, so "push old portrait" gets the stock "Best leave the old portrait be.",
// which repeats the words typed; the frame has a refusal of its own and gives that instead.
TEST(Scenery, AnswersInTheRoomItNames) {
  const SceneryWorld world(room_2_details());
  struct Row {
    const char* command;
    const char* reply;
  };
  const Row rows[] = {
      {"examine portrait", "A stern lady in oils.\nShe disapproves.\n"},
      {"examine the old portrait", "A stern lady in oils.\nShe disapproves.\n"},
      {"read portrait", "A stern lady in oils.\nShe disapproves.\n"},
      {"look through portrait", "A stern lady in oils.\nShe disapproves.\n"},
      {"take portrait", "Best leave the portrait be.\n"},
      {"push old portrait", "Best leave the old portrait be.\n"},
      {"examine frame", "Gilt, and chipped.\n"},
      {"open frame", "The frame stays put.\n"},
      {"examine picture frame", "Never shown: the first frame wins.\n"},
      {"take picture frame", "Nor this.\n"},
      // A noun word whose object is elsewhere, and a phrase that only
      // begins with one.
      {"examine box", "A box painted on the wall.\n"},
      {"take vases", "Best leave the vases be.\n"},
      {"examine vases", "A row of vases, glued down.\n"},
      // What no entry names, and the verbs of words rather than things.
      {"examine portraits", "I can't examine the portraits.\n"},
      {"examine mat", "I can't examine the mat.\n"},
      {"say portrait", "\"portrait\"\n"},
      {"ask vase about portrait", "I've heard of strange people, but talking to a vase!\n"},
      {"ask vase about mat", "I don't understand \"mat\".\n"},
      {"put lamp in portrait", "I don't seem to recognise \"portrait\".\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    // A new session for each row, so a command cannot change the room or the objects that the next
    // row meets.
    test::Session play(world.path());
    EXPECT_EQ(play.say(row.command), row.reply);
  }
}

TEST(Scenery, GivesWayToTheObjectWhenItIsHere) {
  const SceneryWorld world(room_2_details());
  test::Session play(world.path());
  // The object is put into the room directly, without playing any moves. The painted box has the
  // same noun, and with the real one present the scenery entry must stay silent.
  play.state().location(box) = 2;
  // Checks just that the painted box did not answer, leaving the object's own wording open.
  EXPECT_NE(play.say("examine box"), "A box painted on the wall.\n");
}

TEST(Scenery, ARoomWithoutEntriesAndAWorldWithoutTheFile) {
  const SceneryWorld world(room_2_details());
  test::Session elsewhere(world.path());
  // Going east leads to room 3, where the mat is and the portrait is not, the reverse of what room
  // 2 answers.
  elsewhere.say("e");
  EXPECT_EQ(elsewhere.say("examine portrait"), "I can't examine the portrait.\n");
  EXPECT_EQ(elsewhere.say("examine mat"), "A mat in room 3.\n");

  // Played straight from the fixture, with no scenery. The box now gets the reply for an object
  // that is elsewhere, which the painted box would otherwise cover.
  test::Session plain(catalogue);
  EXPECT_EQ(plain.say("examine portrait"), "I can't examine the portrait.\n");
  EXPECT_EQ(plain.say("examine box"), "I don't see a box here.\n");
}

TEST(Senses, TheRoomSaysWhatItSoundsAndSmellsLike) {
  WorldDetails d;
  // Room 2 gets just a sound and room 3 just a smell, so each room shows its own text for one
  // sense and the stock reply for the other.
  d.set_sounds(2, {{"A clock ticks,", "slightly behind the times."}});
  d.set_smells(3, {{"Toast."}});
  const SceneryWorld world(d);
  test::Session play(world.path());
  const std::string ticking = "A clock ticks,\nslightly behind the times.\n";
  EXPECT_EQ(play.say("listen"), ticking);
  // The words after the verb make no difference: the clock is no object or scenery entry here, yet
  // the reply is the same as for the bare verb.
  EXPECT_EQ(play.say("listen to the clock"), ticking);
  EXPECT_EQ(play.say("smell"), "You smell nothing out of the ordinary.\n");
  // Sets the room directly within the same session, so the replies must follow the current room
  // and not the one the session started in.
  play.state().current_room = 3;
  EXPECT_EQ(play.say("sniff"), "Toast.\n");
  EXPECT_EQ(play.say("smell the toast"), "Toast.\n");
  EXPECT_EQ(play.say("listen"), "You hear nothing out of the ordinary.\n");
  EXPECT_EQ(play.say("hum a tune"),
            "You don't need to use \"hum\" in that way to complete this adventure.\n");

  test::Session plain(catalogue);
  EXPECT_EQ(plain.say("listen"), "You hear nothing out of the ordinary.\n");
}

TEST(ObjectDetails, DescribeAndReadWhereTheEngineHasNothing) {
  WorldDetails d;
  d.set_description(teacup, {{"Bone china, with a chip", "shaped like Cornwall."}});
  // The lamp and the proclamation have replies of their own in the engine, and those must win over
  // the text given here.
  d.set_description(objects::lamp, {{"Never shown: the engine describes the lamp."}});
  d.set_reading(teacup, {{"Underneath: A PRESENT FROM MARGATE."}});
  d.set_reading(fountain, {{"Round its rim: NO WISHING."}});
  d.set_reading(objects::proclamation, {{"Never shown: the engine reads it."}});
  const SceneryWorld world(d);
  struct Row {
    const char* name;
    std::vector<const char*> commands;  // the reply of the last is checked
    const char* reply;
  };
  const Row rows[] = {
      {"described", {"examine teacup"}, "Bone china, with a chip\nshaped like Cornwall.\n"},
      {"the engine's own", {"examine lamp"}, "It is currently off.\n"},
      {"no description given", {"examine vase"}, "I see nothing unusual about a vase.\n"},
      {"portable: held first", {"read teacup"}, "First you must HAVE a teacup.\n"},
      {"held", {"take teacup", "read teacup"}, "Underneath: A PRESENT FROM MARGATE.\n"},
      {"fixed: read where it stands", {"read fountain"}, "Round its rim: NO WISHING.\n"},
      {"the engine reads it",
       {"read proclamation"},
       "The proclamation reads as follows...\n\nText 71.\n"},
      {"no reading given",
       {"take vase", "read vase"},
       "Presumably you have a reason for wanting to read a vase!\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::Session play(world.path());
    // Brings the proclamation into the starting room so that it can be read. This is done for
    // every row, though just one row uses it.
    play.state().location(objects::proclamation) = 2;
    std::string reply;
    // Each reply overwrites the one before, so an earlier "take" is there for its effect and its
    // own reply goes unchecked.
    for (const char* command : row.commands) reply = play.say(command);
    EXPECT_EQ(reply, row.reply);
  }
}

TEST(DetailFile, ReadsBackWhatIsWritten) {
  WorldDetails d = room_2_details();
  d.set_description(66, {{"A vase of no distinction."}});
  d.set_reading(4, {{"It says: PEBBLE.", "Nothing more."}});
  d.set_sounds(2, {{"A clock ticks."}});
  // Room 140 is the highest that the limit passed below allows, so this also checks that the range
  // includes its upper end.
  d.set_smells(140, {{"Beeswax,", "and dust."}});
  EXPECT_EQ(parse_detail_file(format_detail_file(d), 140, 100), d);
  EXPECT_TRUE(parse_detail_file(format_detail_file({}), 140, 100).empty());
}

// The details hold their own text: what they were made from, or read
// from, may go, and they may move.
TEST(DetailFile, OutlivesTheStringsAndTextItWasMadeFrom) {
  WorldDetails made;
  {
    // Both strings are longer than the short-string buffer of the common libraries, so their
    // characters lie on the heap and are freed when this block ends. A view kept by the details
    // would then dangle.
    const std::string word = "a portrait of some great-aunt or other";
    const std::string line = "She disapproves of everything, and of you in particular.";
    const std::string_view words[] = {word, "portrait"};
    const std::string_view lines[] = {line};
    // The refusal is a temporary holding the first 20 characters of the line, "She disapproves of
    // e", and it is gone once this statement ends.
    made.add_scenery(2, words, lines, std::string(line, 0, 20));
    made.set_smells(2, lines);
  }
  const WorldDetails moved = std::move(made);
  EXPECT_EQ(moved.scenery(0).words[0], "a portrait of some great-aunt or other");
  EXPECT_EQ(moved.scenery(0).refusal, "She disapproves of e");
  EXPECT_EQ(moved.smells(2)[0], moved.scenery(0).description[0]);

  // The text parsed is a temporary too, destroyed at the end of this statement, before the result
  // is moved and compared.
  WorldDetails read = parse_detail_file(std::string(format_detail_file(moved)), 140, 100);
  const WorldDetails read_and_moved = std::move(read);
  EXPECT_EQ(read_and_moved, moved);
  EXPECT_EQ(read_and_moved.smells(2)[0],
            "She disapproves of everything, and of you in particular.");
}

// Each row spoils one thing. The limits are 140 rooms and 80 objects, so object 90 is refused here
// although it would fit the limit of 100 used above.
TEST(DetailFile, RefusesWhatTheWorldCannotHold) {
  std::vector<SceneryRow> far_room = room_2_rows();
  far_room[0].room = 150;
  WorldDetails far_object;
  far_object.set_description(90, {{"Beyond the object count."}});
  WorldDetails far_sound;
  far_sound.set_sounds(150, {{"Beyond the room count."}});
  std::vector<SceneryRow> empty_word = room_2_rows();
  // The second word of the second row, which the message counts from 1 as "word 2 of scenery 2".
  empty_word[1].words[1] = "";
  struct Row {
    const char* name;
    std::string text;
    const char* message;
  };
  const Row rows[] = {
      {"a room beyond the world", format_detail_file(details_of(far_room)),
       "Detail.Fil: line 2, item 2 (the room of scenery 1): 150 is outside 1..140"},
      {"an object beyond the world", format_detail_file(far_object),
       "Detail.Fil: line 3, item 3 (the object of description 1): 90 is outside 1..80"},
      {"a sound beyond the world", format_detail_file(far_sound),
       "(the room of sound 1): 150 is outside 1..140"},
      {"an empty word", format_detail_file(details_of(empty_word)),
       "(word 2 of scenery 2): the word is empty"},
      {"cut short", format_detail_file(room_2_details()).substr(0, 40), "expected"},
      {"more after the end", format_detail_file({}) + "1\r\n", "more items follow"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      parse_detail_file(row.text, 140, 80);
      // Reached when nothing was thrown. An exception of a type other than DataError passes the
      // handler and fails the test as well.
      ADD_FAILURE() << "read without a fault";
    } catch (const DataError& e) {
      // The expected message may be any part of the real one, so several rows leave out the line
      // and item numbers before it.
      EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
    }
  }
}

// Cut short before each item in turn, the file is refused naming that item.
TEST(DetailFile, ACutFileNamesTheItemItEndsBefore) {
  // One entry of each kind, with one word and one line apiece, gives one item per label below. The
  // texts must hold no comma, because the loop finds the end of an item by looking for one.
  WorldDetails d = details_of({{2, {"box"}, {"A box painted on the wall."}, "No."}});
  d.set_description(5, {{"Five."}});
  d.set_reading(6, {{"Six."}});
  d.set_sounds(2, {{"Ticking."}});
  d.set_smells(3, {{"Toast."}});
  const std::string text = format_detail_file(d);
  const char* const labels[] = {
      "the scenery count",           "the room of scenery 1",
      "the word count of scenery 1", "word 1 of scenery 1",
      "the line count of scenery 1", "line 1 of scenery 1",
      "the refusal of scenery 1",    "the description count",
      "the object of description 1", "the line count of description 1",
      "line 1 of description 1",     "the reading count",
      "the object of reading 1",     "the line count of reading 1",
      "line 1 of reading 1",         "the sound count",
      "the room of sound 1",         "the line count of sound 1",
      "line 1 of sound 1",           "the smell count",
      "the room of smell 1",         "the line count of smell 1",
      "line 1 of smell 1",
  };
  // The first cut leaves an empty text, so the first item is already missing.
  std::size_t cut = 0;
  int item = 1;
  for (const char* label : labels) {
    SCOPED_TRACE(label);
    try {
      parse_detail_file(text.substr(0, cut), 140, 80);
      ADD_FAILURE() << "read without a fault";
    } catch (const DataError& e) {
      // At the third label this is "item 3 (the word count of scenery 1): expected a ".
      const std::string named = "item " + std::to_string(item) + " (" + label + "): expected a ";
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(", found end of file"), std::string::npos) << e.what();
    }
    // Moves just past the separator that ends this item, so the next text holds it whole and lacks
    // the one after. If no separator were left, npos + 1 would wrap to 0 and start again from the
    // empty text.
    cut = text.find_first_of(",\n", cut) + 1;
    ++item;
  }
  // After the last label the cut must stand at the very end, which proves that the labels account
  // for every item in the file.
  EXPECT_EQ(cut, text.size());
}

}  // namespace
}  // namespace qv
