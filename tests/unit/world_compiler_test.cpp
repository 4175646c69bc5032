// The world compiler end to end: what it writes for a valid world, the
// restart file it makes by running the game, its room graph and its map.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "data/detail_file.h"
#include "data/record_files.h"
#include "data/save_file.h"
#include "data/word_file.h"
#include "scratch_folder.h"
#include "state/catalogue.h"
#include "world/compiler.h"
#include "world/map_writer.h"
#include "world/room_graph.h"
#include "world/story_file.h"

namespace qv::world {
namespace {

// Runs the world compiler and reads back what it leaves. Some tests open a world built beforehand
// at valid_built and compare its word, room, text and restart files with fixed values. Others
// write small YAML worlds to scratch folders, call run_build or run_check, and judge the return
// code, the messages and the folder's contents. The route and map tests stop after check_world and
// work on its index. Rooms, objects, texts and record lines are numbered from 1 while the word
// file's lists start at 0, so room 93 is names[92].
const std::filesystem::path valid_source = QV_FIXTURE_SOURCES "/compiler-valid";
const std::filesystem::path valid_built = QV_FIXTURE_WORLDS "/compiler-valid";

// Binary mode keeps CR LF as stored, which the restart file test depends on. A file that cannot be
// opened gives an empty string and no error, so a caller that needs the file to exist must check
// that separately.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Strips the blanks that pad a record line to its fixed width; leading blanks stay, as the
// indented line of room 2 needs. For a line of blanks only, find_last_not_of gives npos, npos + 1
// wraps to 0, and the whole string is erased.
std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

RoomRecord room_record(const RecordFiles& files, int r) {
  RoomRecord record;
  files.read_room_into(r, record);
  return record;
}

TextRecord text_record(const RecordFiles& files, int t) {
  TextRecord record;
  files.read_text_into(t, record);
  return record;
}

// Two words may share a number, as "pick up" and "take" share 1, so the test compares positions as
// well as numbers.
TEST(WorldBuild, MergesTheFilesInNameOrderKeepingWordOrder) {
  const WordFile words = read_word_file(valid_built / "Word.Fil");
  // a-east.yaml comes before vocabulary.yaml.
  ASSERT_EQ(words.verbs.size(), 4u);
  EXPECT_EQ(words.verbs[0], (WordFile::Word{"pick up", 1}));
  EXPECT_EQ(words.verbs[1], (WordFile::Word{"take", 1}));
  ASSERT_EQ(words.nouns.size(), 5u);
  EXPECT_EQ(words.nouns[0], (WordFile::Word{"brass lamp", 1}));
  EXPECT_EQ(words.nouns[1], (WordFile::Word{"lamp", 1}));
  // Rooms from both region files, in number order.
  std::vector<std::string> names(93);
  // The other entries stay empty strings: rooms 5 to 92 are gaps, yet they keep their places so
  // that a room's position still gives its number.
  names[0] = "The Arch";
  names[1] = "The Gatehouse";
  names[2] = "The Guardroom";
  names[3] = "A Ledge";
  names[92] = "The Cellar";
  EXPECT_EQ(words.room_names, names);
}

TEST(WorldBuild, WritesTheObjectColumnsAndFillsGapsOutOfPlay) {
  const WordFile words = read_word_file(valid_built / "Word.Fil");
  ASSERT_EQ(words.objects.size(), 9u);
  EXPECT_EQ(words.objects[0],
            (WordFile::Object{"a lamp", "The lamp holds:", {1, 2, 0, 0, 5, 10, 1, 0, 3}}));
  // Flags given as true; a negative weight kept.
  EXPECT_EQ(words.objects[1].columns, (std::array<int, 9>{1, 3, 0, 0, 4, -2, 1, 0, 0}));
  // The highest object number, 9, sets the length of the list, so the five unused numbers below it
  // must be filled. The 1000 in the second column is what puts a gap out of play; a 0 there would
  // be a different location.
  for (const int gap : {3, 4, 6, 7, 8}) {
    EXPECT_EQ(words.objects[static_cast<std::size_t>(gap - 1)],
              (WordFile::Object{"", "", {0, 1000, 0, 0, 0, 0, 0, 0, 0}}))
        << "object " << gap;
  }
}

// Takes one room for each case: 2 has a door, 4 a landing place of its own, 93 a hidden passage,
// and 5 is not in the source at all. The file holds 93 records because the highest room number
// decides its length, not the count of rooms.
TEST(WorldBuild, WritesEveryFieldOfTheRoomRecords) {
  RecordFiles files;
  files.open(valid_built);
  ASSERT_EQ(files.room_records(), 93);

  const RoomRecord gate = room_record(files, 2);
  EXPECT_EQ(trimmed(gate.lines[1]), "A gatehouse with a door to the east and an arch to the west.");
  EXPECT_EQ(trimmed(gate.lines[2]), "");
  EXPECT_EQ(trimmed(gate.lines[3]), "  An indented line, kept as written.");
  // Checked on the untrimmed line: short lines are padded with blanks to the full 75 characters.
  EXPECT_EQ(gate.lines[1].size(), 75u);
  EXPECT_EQ(gate.exits[directions::west], 1);
  EXPECT_EQ(gate.exits[directions::east], 0);  // the door's way is its own
  EXPECT_EQ(gate.has_door, 1);
  EXPECT_EQ(gate.door_direction, directions::east);
  EXPECT_EQ(gate.door_destination, 3);
  EXPECT_EQ(gate.landing_location, 2);  // its own number unless given
  EXPECT_EQ(gate.has_object_9, 1);
  EXPECT_EQ(gate.has_object_39, 0);
  EXPECT_EQ(gate.extra_text, 5);

  const RoomRecord ledge = room_record(files, 4);
  EXPECT_EQ(ledge.landing_location, 1);
  EXPECT_EQ(ledge.high, 1);
  EXPECT_EQ(ledge.dark, 0);
  EXPECT_EQ(ledge.exits[directions::north], 93);

  // The passage: the door's fields without a door.
  const RoomRecord cellar = room_record(files, 93);
  EXPECT_EQ(cellar.dark, 1);
  EXPECT_EQ(cellar.has_door, 0);
  EXPECT_EQ(cellar.door_direction, directions::east);
  EXPECT_EQ(cellar.door_destination, 3);

  // The gap: an empty room that leads nowhere.
  const RoomRecord gap = room_record(files, 5);
  // Directions count from 1 to direction_count, so the loop leaves index 0 alone.
  for (int d = 1; d <= direction_count; ++d) EXPECT_EQ(gap.exits[d], 0);
  EXPECT_EQ(gap.landing_location, 5);
}

TEST(WorldBuild, SplitsLongTextsOverRecordsAndFillsGapsWithEmptyRecords) {
  RecordFiles files;
  files.open(valid_built);
  ASSERT_EQ(files.text_records(), 20);
  const TextRecord first = text_record(files, 1);
  EXPECT_EQ(trimmed(first.lines[8]), "Line 8.");
  const TextRecord second = text_record(files, 2);
  EXPECT_EQ(trimmed(second.lines[1]), "Line 9, the first line of record 2.");
  EXPECT_EQ(trimmed(second.lines[2]), "");
  EXPECT_EQ(trimmed(second.lines[3]), "Line 11, after a blank line.");
  for (const int t : {3, 4, 11, 12, 19}) {
    const TextRecord blank = text_record(files, t);
    for (int k = 1; k <= record_lines; ++k) EXPECT_EQ(trimmed(blank.lines[k]), "") << t;
    EXPECT_EQ(blank.alternate, 0);
  }
  EXPECT_EQ(text_record(files, 5).alternate, 6);
  EXPECT_EQ(trimmed(text_record(files, 20).lines[1]), "The last record.");
}

TEST(WorldBuild, TheRestartFileIsANewGameAtItsFirstPrompt) {
  const std::string story = read_file(valid_built / "story.beg");
  // Every line ends with CR LF.
  std::size_t lines = 0;
  // Checks each LF for a CR just before it. The i > 0 test comes first because i - 1 would wrap
  // round for an LF at the very start. Counting the LFs also gives the number of lines, which must
  // match the saved numbers plus nine more.
  for (std::size_t i = 0; i < story.size(); ++i) {
    if (story[i] == '\n') {
      ++lines;
      ASSERT_TRUE(i > 0 && story[i - 1] == '\r') << "line " << lines;
    }
  }
  EXPECT_EQ(lines, static_cast<std::size_t>(saved_number_lines + 9));

  GameState s;
  // The world's words and objects go into the state first, and the restart file is then read over
  // them, so the values checked below are those of a restarted game.
  apply_word_file(read_word_file(valid_built / "Word.Fil"), s);
  std::istringstream in(story);
  std::string error;
  ASSERT_TRUE(read_state(in, s, error)) << error;
  EXPECT_EQ(s.moves, 0);
  EXPECT_EQ(s.current_room, rooms::start);
  EXPECT_EQ(s.location(objects::book), loc::out_of_play);
  EXPECT_EQ(s.player_weight, player_own_weight);
  EXPECT_EQ(s.door_locked[rooms::dial_door], 1);
  // The dial must not already stand at its combination, or the locked dial door would start out
  // solved.
  EXPECT_NE(s.dial_setting, s.dial_combination);
}

// The restart file comes from running the game, so this also requires that run to give the same
// result each time. Comparing with valid_built as well ties both builds to the world the other
// tests read.
TEST(WorldBuild, EveryBuildWritesTheSameFiles) {
  test::ScratchFolder first, second;
  std::ostringstream err;
  ASSERT_EQ(run_build(valid_source, first.path(), err), 0) << err.str();
  ASSERT_EQ(run_build(valid_source, second.path(), err), 0) << err.str();
  for (const char* name : {"Word.Fil", "ROOM.DAT", "Text.Dat", "story.beg"}) {
    EXPECT_EQ(read_file(first.path() / name), read_file(second.path() / name)) << name;
    EXPECT_EQ(read_file(first.path() / name), read_file(valid_built / name)) << name;
  }
  // No temporary file is left behind.
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(first.path()))
    names.insert(e.path().filename().string());
  // An exact set, so it fails for a leftover file and for a missing one; the comparisons above
  // could not tell two missing files from two empty ones.
  EXPECT_EQ(names, (std::set<std::string>{"Word.Fil", "ROOM.DAT", "Text.Dat", "story.beg"}));
}

// A world folder written by the test.
struct TempWorld {
  test::ScratchFolder dir;
  // The file name is fixed, which is why the messages expected below begin with world.yaml.
  explicit TempWorld(const std::string& yaml) { dir.write("world.yaml", yaml); }
};

const char* const two_rooms =
    "texts:\n  - number: 11\n    text: \"\"\n"
    "rooms:\n"
    "  - number: 1\n    name: A Cupboard\n    exits: {e: 2}\n"
    "  - number: 2\n    name: A Corridor\n    exits: {w: 1}\n";

TEST(WorldBuild, WritesTheSceneryOnlyForAWorldThatHasSome) {
  TempWorld world(std::string(two_rooms) +
                  "    scenery:\n"
                  "      hat stand, stand: |\n"
                  "        A hat stand, hatless.\n"
                  "        It has seen better heads.\n"
                  "      umbrella:\n"
                  "        description: A black umbrella.\n"
                  "        refusal: It is furled for good.\n");
  test::ScratchFolder out;
  std::ostringstream err;
  ASSERT_EQ(run_build(world.dir.path(), out.path(), err), 0) << err.str();
  WorldDetails scenery;
  // The key "hat stand, stand" becomes two names for one entry, and each line of the block becomes
  // a line of its description. The short form has no refusal, hence the empty string; the umbrella
  // uses the long form to give one.
  scenery.add_scenery(2, {{"hat stand", "stand"}},
                      {{"A hat stand, hatless.", "It has seen better heads."}}, "");
  scenery.add_scenery(2, {{"umbrella"}}, {{"A black umbrella."}}, "It is furled for good.");
  EXPECT_EQ(read_detail_file(out.path(), 2, 0), scenery);

  // Built again without scenery, the old file goes: the game would read it.
  TempWorld bare(two_rooms);
  // Building into the same folder is the point here: a new folder would have no old detail file to
  // remove.
  ASSERT_EQ(run_build(bare.dir.path(), out.path(), err), 0) << err.str();
  EXPECT_FALSE(std::filesystem::exists(out.path() / detail_file_name));
}

TEST(WorldBuild, WritesTheObjectsOwnDescriptionsAndReadings) {
  TempWorld world(std::string(two_rooms) +
                  "objects:\n"
                  "  - number: 7\n    name: a note\n    location: 2\n    portable: 1\n"
                  "    description: A note, folded twice.\n"
                  "    reads: |\n      MEET ME BY THE SUNDIAL.\n      BRING CAKE.\n");
  test::ScratchFolder out;
  std::ostringstream err;
  ASSERT_EQ(run_build(world.dir.path(), out.path(), err), 0) << err.str();
  WorldDetails note;
  note.set_description(7, {{"A note, folded twice."}});
  note.set_reading(7, {{"MEET ME BY THE SUNDIAL.", "BRING CAKE."}});
  // The 2 and 7 match the highest room and object numbers of this world, as 2 and 0 did for the
  // world without objects.
  EXPECT_EQ(read_detail_file(out.path(), 2, 7), note);
}

TEST(WorldBuild, ReportsTheGameFailingBeforeItsFirstPrompt) {
  // No data files at all: the game takes its fatal path at start-up, and
  // its own diagnostic comes through.
  test::ScratchFolder empty;
  const StoryFile story = make_story_file(empty.path(), 1);
  const std::string& fault = story.fault;
  EXPECT_TRUE(story.text.empty());
  // rfind with position 0 can match only at the start, so this tests a prefix. The comparison
  // stops there because the folder's path comes next and differs from run to run.
  EXPECT_EQ(fault.rfind("the game did not reach its first prompt (Word.Fil in ", 0), 0u) << fault;
  EXPECT_FALSE(std::filesystem::exists(empty.path() / "story.beg"));
}

TEST(WorldBuild, WritesNothingForAWorldWithErrors) {
  TempWorld world(std::string(two_rooms) + "  - number: 3\n    name: A Loop\n    exits: {n: 9}\n");
  test::ScratchFolder out;
  std::ostringstream err;
  EXPECT_EQ(run_build(world.dir.path(), out.path(), err), 1);
  EXPECT_NE(err.str().find("world.yaml:13: room 3: exit n leads to room 9, which does not exist"),
            std::string::npos)
      << err.str();
  EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

// The word "go" stands ahead of "go through", and the checker warns that the longer one is hidden.
// The same source builds when the strict argument is left out and is refused when it is true, with
// nothing written.
TEST(WorldBuild, StrictBuildRefusesAWarningWithItsFileAndLine) {
  TempWorld world(std::string(two_rooms) + "verbs:\n  - go: 33\n  - go through: 8\n");
  test::ScratchFolder lenient, strict;
  std::ostringstream err;
  EXPECT_EQ(run_build(world.dir.path(), lenient.path(), err), 0) << err.str();
  // Cleared so that the warning found below must come from the strict run and not from the lenient
  // one before it.
  err.str("");
  EXPECT_EQ(run_build(world.dir.path(), strict.path(), err, true), 1);
  EXPECT_NE(err.str().find("world.yaml:13: warning: verb word \"go through\" is hidden"),
            std::string::npos)
      << err.str();
  EXPECT_TRUE(std::filesystem::is_empty(strict.path()));
}

TEST(WorldCheckCommand, StrictMakesWarningsFail) {
  TempWorld world(std::string(two_rooms) + "verbs:\n  - go: 33\n  - go through: 8\n");
  std::ostringstream err;
  EXPECT_EQ(run_check(world.dir.path(), false, err), 0);
  // The world and its warning are the same as in the call above; the flag changes the return value
  // from 0 to 1.
  EXPECT_EQ(run_check(world.dir.path(), true, err), 1);
  EXPECT_NE(err.str().find("warning: verb word \"go through\" is hidden"), std::string::npos);
}

// The engine's own passages join rooms that no exit joins.
TEST(WorldCheckCommand, ASourceThatIsAPipeOrALinkToNothingIsAnErrorNamingIt) {
  TempWorld world(two_rooms);
  const std::filesystem::path pipe = world.dir.path() / "pipe.yaml";
  // Opening a pipe for reading waits until something opens it for writing, and nothing here does.
  // The checker has to look at the kind of file before it opens it, or this test would hang.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_symlink(world.dir.path() / "nowhere", world.dir.path() / "gone.yaml");
  std::ostringstream err;
  EXPECT_EQ(run_check(world.dir.path(), false, err), 1);
  EXPECT_NE(
      err.str().find("pipe.yaml: cannot open " + pipe.string() + ": it is a pipe, not a file"),
      std::string::npos)
      << err.str();
  // Both names are looked for in the output of one run, so the first bad source must not stop the
  // checker from reporting the second.
  EXPECT_NE(err.str().find("gone.yaml: cannot open "), std::string::npos) << err.str();
}

// A source far larger than any world is refused by its size, unread.
TEST(WorldCheckCommand, ASourceLargerThanAnyWorldIsRefusedBeforeItIsRead) {
  TempWorld world(two_rooms);
  const std::filesystem::path huge = world.dir.path() / "huge.yaml";
  // resize_file needs a file that exists, so an empty one is written first.
  test::write_file(huge, "");
  // The wide type is needed because 64 << 30 does not fit in a 32-bit int. It is 64 times
  // 1073741824, the 68719476736 bytes of the message, against a limit of 32 times 1048576, or
  // 33554432.
  std::filesystem::resize_file(huge, std::uintmax_t{64} << 30);  // sparse: no disk used
  std::ostringstream err;
  EXPECT_EQ(run_check(world.dir.path(), false, err), 1);
  EXPECT_NE(err.str().find("huge.yaml: cannot read " + huge.string() +
                           ": it holds 68719476736 bytes, more than the 33554432 it may hold"),
            std::string::npos)
      << err.str();
}

// The broken worlds of one word too many, each with its last word taken
// away: exactly as many words as the game holds must build, and load.
TEST(WorldVocabulary, TheMostWordsOfEachKindBuildAndLoad) {
  for (const std::string kind : {"verbs", "nouns"}) {
    const std::filesystem::path fixture =
        std::filesystem::path(QV_SOURCE_DIR) / "tests/world_errors" / ("too-many-" + kind);
    test::ScratchFolder world;
    for (const auto& e : std::filesystem::directory_iterator(fixture)) {
      // Only the YAML sources are copied; whatever else the fixture folder holds is no part of the
      // world.
      if (e.path().extension() == ".yaml") std::filesystem::copy(e.path(), world.path());
    }
    std::string vocabulary = test::file_text(world.path() / "vocabulary.yaml");
    // Cuts from the last list item to the end of the text, so the surplus word must be the last
    // item in vocabulary.yaml. Without any list item rfind gives npos, and erase throws instead of
    // leaving the world unchanged.
    vocabulary.erase(vocabulary.rfind("  - "));
    test::write_file(world.path() / "vocabulary.yaml", vocabulary);

    test::ScratchFolder out;
    std::ostringstream err;
    ASSERT_EQ(run_build(world.path(), out.path(), err), 0) << kind << ": " << err.str();
    const WordFile words = read_word_file(out.path() / "Word.Fil");
    EXPECT_EQ((kind == "verbs" ? words.verbs : words.nouns).size(), 200u) << kind;
  }
}

// Builds 140 rooms, most without exits, so that a room is reached either by one of the few exits
// written here or by a passage the game itself makes. For example 53 has an exit leading to it,
// but 56 has none and must come from the game's own ways.
TEST(WorldRoutes, ReachesRoomsThroughTheGamesOwnPassages) {
  std::string yaml = "rooms:\n";
  // Appends one room to yaml, captured by reference. The extra text must be indented by four
  // blanks and end with a newline to stay a field of that room.
  const auto room = [&yaml](int n, const std::string& extra) {
    yaml +=
        "  - number: " + std::to_string(n) + "\n    name: Room " + std::to_string(n) + "\n" + extra;
  };
  for (int n = 1; n <= 140; ++n) {
    if (n == 2) {
      room(n, "    exits: {s: 53, e: 129, w: 44, n: 93}\n");
    } else if (n == 44) {
      room(n, "    exits: {n: 45}\n");  // arriving in 45..48 shifts through all four
    } else if (n == 93) {
      room(n, "    passage: {direction: e, to: 94}\n");
    } else if (n == 129) {
      room(n, "    exits: {e: 130}\n");  // a tipped balance lands in 138
    } else if (n == 136) {
      room(n, "    exits: {w: 132}\n");  // a balanced load tips into 131
    } else {
      room(n, "");
    }
  }
  TempWorld world(yaml +
                  "objects:\n"
                  "  - number: 1\n    name: a lamp\n    location: 2\n");
  CheckedWorld checked;
  check_world(world.dir.path(), checked);
  const std::set<int> reached = reachable_rooms(rooms::start, room_ways(checked.index));
  for (const int r : {53, 56, 45, 46, 47, 48, 94, 130, 138}) EXPECT_TRUE(reached.count(r)) << r;
  // An exit counts only once its own room is reached. Room 136 leads to 132, but nothing leads to
  // 136, so 132 stays out, and so does 131, where that load would tip. No exit leads to room 3.
  for (const int r : {131, 132, 136, 3}) EXPECT_FALSE(reached.count(r)) << r;
}

TEST(WorldMap, DrawsPairsDoorsOneWayExitsAndSpecialPassages) {
  CheckedWorld checked;
  check_world(valid_source, checked);
  ASSERT_EQ(checked.diagnostics.errors(), 0);
  std::ostringstream dot;
  write_map(checked.index, dot);
  const std::string map = dot.str();
  EXPECT_EQ(map.rfind("digraph quorvane {", 0), 0u);
  // The doubled backslash puts a backslash and an n into the map, which Graphviz shows as a line
  // break inside the label.
  EXPECT_NE(map.find("r2 [label=\"2\\nThe Gatehouse\"];"), std::string::npos) << map;
  EXPECT_NE(map.find("r1 -> r2 [label=\"e / w\", dir=both];"), std::string::npos) << map;
  EXPECT_NE(map.find("r2 -> r3 [label=\"door e / w\", dir=both, style=bold"), std::string::npos)
      << map;
  EXPECT_NE(map.find("r4 -> r93 [label=\"n (one way)\""), std::string::npos) << map;
  EXPECT_NE(map.find("r93 -> r3 [label=\"hidden passage (e)\", style=dashed"), std::string::npos)
      << map;
  // The blank after r5 keeps the search from matching a longer number that begins with 5.
  EXPECT_EQ(map.find("r5 "), std::string::npos) << "the gap is not a room of the map";
}

}  // namespace
}  // namespace qv::world
