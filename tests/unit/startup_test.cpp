// Start-up: the state of a new game, the introduction and the title, and
// the fatal path for damaged data files.
#include "turn/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/credits.h"
#include "describe_fixture.h"
#include "lifecycle/state_file.h"
#include "scripted_game.h"
#include "state/catalogue.h"
#include "state/doors.h"
#include "turn/program.h"

namespace qv {
namespace {

using describe_test::WorldBuilder;
using test::ScratchFolder;
using test::ScriptedGame;
using Lines = std::vector<std::string>;

std::string intro_line(int n) {
  return "Once upon a time, line " + std::to_string(n) + ".";
}

// Introduction lines 1..32, with lines 2, 22 and 29..32 left blank.
WorldBuilder startup_world() {
  WorldBuilder w(4);
  for (int record = 1; record <= 4; ++record) {
    std::vector<std::string> lines;
    for (int k = 1; k <= record_lines; ++k) {
      const int n = (record - 1) * record_lines + k;
      const bool blank = n == 2 || n == 22 || n >= 29;
      lines.push_back(blank ? "" : intro_line(n));
    }
    w.text(record, lines);
  }
  w.describe(2, {"A bare hall."});
  // The lamp and the book lie in rooms, while the other three start in or on containers, which
  // gives the preparation some container totals to work out.
  w.object(objects::lamp, "a lamp", 2);
  w.object(objects::book, "a book", 3);
  w.object(objects::blade, "a blade", loc::on_blade_surface);
  w.object(objects::rope, "a rope", loc::on_rope_surface);
  w.object(objects::strange_key, "a strange key", loc::in_hatch_box);
  return w;
}

// Each test gets its own folder holding a complete, sound world. The files are written in the
// constructor body, when both members exist, and a test may then replace one of them before it
// starts a game.
class StartUp : public ::testing::Test {
 protected:
  StartUp() : world(startup_world()) { world.write(dir.path()); }

  ScratchFolder dir;
  WorldBuilder world;
};

TEST_F(StartUp, PreparesTheStateOfANewGame) {
  ScriptedGame game(dir.path());
  prepare_new_game(game.g);
  const GameState& s = game.g.s;
  EXPECT_EQ(s.moves, -1);
  EXPECT_EQ(s.description_mode, 1);
  EXPECT_EQ(s.shifting_room, 48);
  EXPECT_EQ(s.max_score, 500);
  EXPECT_EQ(s.current_room, 2);
  EXPECT_EQ(s.carried_weight, 0);
  EXPECT_EQ(s.player_weight, 69);

  // The builder put the book in room 3, so it is the preparation that takes it out of play.
  EXPECT_EQ(s.location(objects::book), loc::out_of_play);
  // The totals are derived from where the objects lie: one object in each container, with a load
  // equal to that object's size. The builder's sizes are the object numbers, hence the comparison
  // with them.
  EXPECT_EQ(s.container_count[objects::blade_surface], 1);
  EXPECT_EQ(s.container_load[objects::blade_surface], objects::blade);  // its size
  EXPECT_EQ(s.container_count[objects::rope_surface], 1);
  EXPECT_EQ(s.container_load[objects::rope_surface], objects::rope);
  EXPECT_EQ(s.container_count[objects::hatch_box], 1);
  EXPECT_EQ(s.container_load[objects::hatch_box], objects::strange_key);
  EXPECT_EQ(s.obj(objects::rope_surface, col::capacity), 100);
  EXPECT_EQ(s.obj(objects::blade_surface, col::capacity), 100);
  std::set<int> locked;
  for (const Door& d : doors) {
    // A locked door counts from both of its sides, so both rooms go into the set. The literal list
    // below pins the door table itself, and the loop then checks that the state follows it in
    // every room, unlocked ones included.
    if (d.locked_at_start) locked.insert({d.side, d.far_side});
  }
  EXPECT_EQ(locked, (std::set<int>{19, 22, 23, 73, 74, 90, 103, 104, 108, 115}));
  for (int r = 1; r <= max_rooms; ++r) {
    EXPECT_EQ(s.door_locked[r], locked.count(r) ? 1 : 0) << "room " << r;
  }

  // The expected object count is the strange key's number, not a tally of the objects that
  // startup_world places.
  EXPECT_EQ(s.vocab.object_count, objects::strange_key);
  EXPECT_EQ(s.vocab.room_count, 4);
  EXPECT_EQ(s.vocab.room_name[2], "Room 2");
}

TEST_F(StartUp, FillsTheFixedTables) {
  ScriptedGame game(dir.path());
  prepare_new_game(game.g);
  const Vocabulary& v = game.g.s.vocab;
  // Each word follows its two-digit command number, and several words may share one: quit, stop
  // and end are all 08. The string is compared whole because commands are looked up by position in
  // it, pieces of words included.
  EXPECT_EQ(v.meta_verb_list,
            "01again02inventory03look04wait05score06save07restore08quit08stop08end09help10sleep"
            "11swear11damn11blast12jump13restart14color15verbose16brief17superbrief18author"
            "19version20games21delete");
  EXPECT_EQ(v.direction_word[1], "n");
  EXPECT_EQ(v.direction_word[12], "out");
  EXPECT_EQ(v.direction_name[2], "northeast");
  EXPECT_EQ(v.direction_name[10], "down");
  EXPECT_EQ(v.imp_answers[2], 3120);
  EXPECT_EQ(v.imp_answers[5], 24);
  EXPECT_EQ(v.imp_laughs[7], "splits his sides with laughter");
  // A wrong count ends the test here, before the entries up to 22 are read. The tables count from
  // 1, and an entry may be two words, such as "in to".
  ASSERT_EQ(v.prep_count, 22);
  EXPECT_EQ(v.prep_word[4], "in to");
  EXPECT_EQ(v.prep_code[10], preps::from);
  EXPECT_EQ(v.prep_word[15], "from below");
  EXPECT_EQ(v.prep_code[15], preps::from_under);
  EXPECT_EQ(v.prep_word[22], "through");
  EXPECT_EQ(v.prep_code[22], preps::through);
}

TEST_F(StartUp, DrawsPuzzleValuesInRangeWithTheDialOffItsCombination) {
  // The values are drawn at random, so the limits and the difference between dial and combination
  // are checked over 300 seeds.
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    ScriptedGame game(dir.path(), "", seed);
    prepare_new_game(game.g);
    const GameState& s = game.g.s;
    ASSERT_GE(s.imp_question, 1);
    ASSERT_LE(s.imp_question, 5);
    ASSERT_GE(s.dial_combination, 1);
    ASSERT_LE(s.dial_combination, 1000);
    ASSERT_GE(s.dial_setting, 1);
    ASSERT_LE(s.dial_setting, 1000);
    ASSERT_NE(s.dial_setting, s.dial_combination) << "seed " << seed;
  }
  // Two separate games with the same seed must draw the same values, which keeps scripted games
  // repeatable.
  ScriptedGame a(dir.path(), "", 7);
  ScriptedGame b(dir.path(), "", 7);
  prepare_new_game(a.g);
  prepare_new_game(b.g);
  EXPECT_EQ(a.g.s.dial_combination, b.g.s.dial_combination);
  EXPECT_EQ(a.g.s.dial_setting, b.g.s.dial_setting);
  EXPECT_EQ(a.g.s.imp_question, b.g.s.imp_question);
}

// The script has one Return for each of the two pauses. Its first part is given a length of 8
// because it contains a zero byte, at which a plain C string would end after "ab".
TEST_F(StartUp, ShowsTwoPagesThenTheTitleOnACleanScreen) {
  // Keys other than Return do nothing at either pause: letters, a cursor
  // key, Backspace, a control byte and a byte above 127.
  ScriptedGame game(dir.path(), std::string("ab\0H\x7f\x03\xe9\n", 8) + "q\n");
  start_up(game.g);
  // Both Returns have been read and nothing waited for a third.
  EXPECT_TRUE(game.keyboard.exhausted());

  const Screen& screen = game.screen;
  EXPECT_EQ(screen.text_of_row(1), "");
  EXPECT_EQ(screen.text_of_row(2), "");
  EXPECT_EQ(screen.text_of_row(3), "Quorvane");
  EXPECT_EQ(screen.text_of_row(4), credit_line);
  EXPECT_EQ(screen.text_of_row(5), "Release " + std::string(release_stamp));
  EXPECT_EQ(screen.text_of_row(6), "");
  EXPECT_EQ(screen.row(), 7);
  EXPECT_EQ(screen.col(), 1);
  EXPECT_EQ(screen.cell(3, 1).fg, colours::text_fg);
  EXPECT_EQ(screen.fg(), colours::text_fg);

  // The second page starts where the blank line before "Hit RETURN." stood,
  // so neither the gap nor the prompt is left between the pages.
  Lines expected;
  for (int n = 1; n <= 28; ++n) {
    if (n != 2 && n != 22) expected.push_back(intro_line(n));
  }
  expected.push_back("");
  expected.push_back("Hit RETURN to begin.");
  expected.push_back("");
  expected.push_back("");
  expected.push_back("Quorvane");
  expected.push_back(std::string(credit_line));
  expected.push_back("Release " + std::string(release_stamp));
  // This has to follow the direct checks of the screen, since collecting the output clears it.
  Lines seen = game.output();
  EXPECT_EQ(seen, expected);
}

TEST_F(StartUp, WaitsAtTheFirstPageUntilReturn) {
  ScriptedGame game(dir.path(), "xyz");
  // Without a Return the pause swallows all three keys and then runs out of input, which leaves
  // the first page standing for the checks below.
  EXPECT_THROW(start_up(game.g), InputExhausted);
  EXPECT_EQ(game.screen.text_of_row(20), intro_line(21));
  EXPECT_EQ(game.screen.text_of_row(21), "");
  EXPECT_EQ(game.screen.text_of_row(22), "Hit RETURN.");
  EXPECT_EQ(game.screen.cell(22, 1).fg, colours::key_prompt_fg);
}

// story.beg is checked, as written or in a form only the full read takes
// (which reads it into the new game's own state); the game keeps its own
// values whatever the file holds.
TEST_F(StartUp, CheckingTheRestartFileLeavesTheNewGameAsItWas) {
  ScriptedGame plain(dir.path());
  prepare_new_game(plain.g);
  // The restart file gets values that differ from a new game's, so any that leaked into the game
  // being prepared would show in the comparison.
  GameState under_way = plain.g.s;
  under_way.moves = 41;
  under_way.score = 120;
  under_way.lamp_lit = true;
  under_way.location(objects::lamp) = loc::carried;
  const std::string written = state_file_text(under_way);
  std::string lf_only = written;
  std::erase(lf_only, '\r');

  for (const std::string& text : {written, lf_only}) {
    test::write_file(dir.path() / "story.beg", text);
    // Both games use the default seed. With different seeds the drawn puzzle values would differ
    // and the comparison would fail for that reason alone.
    ScriptedGame game(dir.path());
    prepare_new_game(game.g);
    // The form without carriage returns is shorter, so the size printed on failure tells which of
    // the two texts was in use.
    EXPECT_TRUE(copy_saved_part(game.g.s) == copy_saved_part(plain.g.s)) << text.size();
  }
}

// A value out of its range is no fault of form: it is still refused,
// saying where and what.
TEST_F(StartUp, ARestartFileWithAValueOutOfRangeIsRefused) {
  ScriptedGame plain(dir.path());
  prepare_new_game(plain.g);
  GameState astray = plain.g.s;
  astray.current_room = 999;
  test::write_file(dir.path() / "story.beg", state_file_text(astray));

  // One Return is enough: the file is refused before the introduction, and the only wait is the
  // one after the fatal message.
  ScriptedGame game(dir.path(), "\n");
  const ProgramEnd end = run(game.g);
  EXPECT_EQ(end.status, 1);
  EXPECT_NE(end.diagnostic.find("story.beg"), std::string::npos) << end.diagnostic;
  EXPECT_NE(end.diagnostic.find("a new game cannot be restarted from it: line 1 (current_room): "
                                "expected a room, 1 to "),
            std::string::npos)
      << end.diagnostic;
  EXPECT_NE(end.diagnostic.find("found 999"), std::string::npos) << end.diagnostic;
}

// A story.beg damaged in its form or written for another world is refused
// before the game begins, saying where and what.
TEST_F(StartUp, ADamagedRestartFileIsRefusedSayingWhere) {
  ScriptedGame plain(dir.path());
  prepare_new_game(plain.g);
  const std::string good = state_file_text(plain.g.s);
  // The first double quote in the file begins the object names, because only numbers come before
  // them. Its line number is the count of line ends before it plus one.
  const std::size_t names = good.find('"');
  const int names_line = static_cast<int>(std::count(good.begin(), good.begin() + names, '\n')) + 1;
  const std::string at_names = "line " + std::to_string(names_line) + " (object_name(1)): ";
  // This takes the first name with its quotes and its line end, so a row below can swap or drop
  // exactly that line and leave the rest of the file as it was.
  const std::string first_name_line = good.substr(names, good.find('\n', names) + 1 - names);
  const int objects = plain.g.s.vocab.object_count;
  struct Row {
    const char* what;
    std::string text;
    std::string detail;
  };
  const Row rows[] = {
      {"a word for a number", "x" + good.substr(good.find(',')),
       "line 1 (moves): expected a number, found \"x\""},
      {"cut inside the numbers", good.substr(0, good.find("\r\n") + 2),
       "line 2 (imp_active): expected a number, found end of file"},
      {"a name without its closing quote",
       good.substr(0, names) + "\"a lamp\r\n" + good.substr(names + first_name_line.size()),
       at_names + "expected a closing double quote, found a line end"},
      {"another world's name",
       good.substr(0, names) + "\"a lump\"\r\n" + good.substr(names + first_name_line.size()),
       at_names + "\"a lump\", where this world has \"a lamp\""},
      {"one name only", good.substr(0, names + first_name_line.size()),
       "the file names 1 objects, this world has " + std::to_string(objects)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The whole file is replaced each time, so one row's damage does not carry over to the next.
    test::write_file(dir.path() / "story.beg", row.text);
    ScriptedGame game(dir.path(), "\n");
    const ProgramEnd end = run(game.g);
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.diagnostic.find("a new game cannot be restarted from it: " + row.detail),
              std::string::npos)
        << end.diagnostic;
  }
}

// A copy of the world's files with one of them damaged.
struct Damage {
  const char* what;
  const char* file;  // the file the diagnostic must name
  // It gets the builder as well as the folder, so a damage can either spoil a file directly or
  // change the world and write it again.
  std::function<void(const std::filesystem::path&, WorldBuilder&)> apply;
};

void truncate_file(const std::filesystem::path& path, std::uintmax_t keep) {
  // The file must exist, or this throws. A length above the present one would extend the file
  // instead of cutting it.
  std::filesystem::resize_file(path, keep);
}

TEST_F(StartUp, ADamagedDataFileTakesTheFatalPath) {
  const Damage damages[] = {
      {"missing Word.Fil", "Word.Fil",
       [](const auto& d, auto&) { std::filesystem::remove(d / "Word.Fil"); }},
      {"Word.Fil cut short", "Word.Fil",
       [](const auto& d, auto&) {
         truncate_file(d / "Word.Fil", std::filesystem::file_size(d / "Word.Fil") / 2);
       }},
      {"Word.Fil with a word where a number belongs", "Word.Fil",
       [](const auto& d, auto&) { test::write_file(d / "Word.Fil", "\"abc\"\r\n"); }},
      {"missing ROOM.DAT", "ROOM.DAT",
       [](const auto& d, auto&) { std::filesystem::remove(d / "ROOM.DAT"); }},
      {"ROOM.DAT one record short", "ROOM.DAT",
       [](const auto& d, auto&) {
         // Taking 656 bytes, one record, off the end leaves the records before it whole, so it is
         // the missing room that must be noticed.
         truncate_file(d / "ROOM.DAT", std::filesystem::file_size(d / "ROOM.DAT") - 656);
       }},
      {"an extra text beyond the end of Text.Dat", "ROOM.DAT",
       [](const auto& d, WorldBuilder& w) {
         // The room's record points past the last text, so the file to blame is ROOM.DAT, although
         // Text.Dat is the one that is too short for it.
         w.room(2).extra_text = 40;
         w.write(d);
       }},
      {"Text.Dat without the introduction", "Text.Dat",
       [](const auto& d, auto&) { truncate_file(d / "Text.Dat", 3 * 602); }},
      // The restart file is checked before the game begins, not found bad
      // at the first death.
      {"missing story.beg", "story.beg",
       [](const auto& d, auto&) { std::filesystem::remove(d / "story.beg"); }},
      {"story.beg cut short", "story.beg",
       [](const auto& d, auto&) { truncate_file(d / "story.beg", 100); }},
      {"story.beg a folder", "story.beg",
       [](const auto& d, auto&) {
         // The name has to be free before a folder can be made under it.
         std::filesystem::remove(d / "story.beg");
         std::filesystem::create_directory(d / "story.beg");
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // A new folder and a new builder for each damage keep the changes apart, including those made
    // to the builder itself.
    ScratchFolder broken;
    WorldBuilder w = startup_world();
    w.write(broken.path());
    damage.apply(broken.path(), w);

    ScriptedGame game(broken.path(), "q \n");  // the keys before Return are ignored
    const ProgramEnd end = run(game.g);
    EXPECT_EQ(end.status, 1);
    EXPECT_TRUE(game.g.fatal_seen);
    // The script ends with its only Return, so this shows that the fatal message did wait for it
    // and that nothing asked for more.
    EXPECT_TRUE(game.keyboard.exhausted());
    EXPECT_NE(end.diagnostic.find(std::string(damage.file) + " in "), std::string::npos)
        << end.diagnostic;
    // The diagnostic gives the folder with links resolved, so the expected path is resolved too;
    // the two can differ where the temporary folder is reached through a link. The folder must
    // still exist for this call.
    const std::string folder = std::filesystem::canonical(broken.path()).string();
    EXPECT_NE(end.diagnostic.find(folder), std::string::npos) << end.diagnostic;

    // Only the message and its wait, then a cleared screen in white on black.
    EXPECT_EQ(game.output(), Lines{"Fatal internal error - hit [RETURN] to exit."});
    EXPECT_EQ(game.screen.fg(), colours::final_fg);
    EXPECT_EQ(game.screen.bg(), colours::final_bg);
  }
}

}  // namespace
}  // namespace qv
