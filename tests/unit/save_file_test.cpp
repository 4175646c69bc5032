/*
 * Checks the text form of a saved game against a world held in memory. filled_state gives every
 * saved value a known setting, write_state turns it into lines ending in CR LF, and the tests read
 * that text back whole, with one value replaced, or cut short. read_state must give the same state
 * back or an exact message, read_saved_game also tells another world's file from a damaged one,
 * and quickly_fits must never accept what parse_saved_game refuses. A state that is read into
 * needs its room count, object count and names set first, because the file is judged against them.
 */
#include "data/save_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "state/catalogue.h"
#include "state/display_name.h"

namespace qv {
namespace {

// The counts set the ranges the error messages quote ("a room, 1 to 150") and the number of name
// lines. The tables are larger: 100 objects and 200 rooms are written whatever these counts are.
constexpr int test_rooms = 150;
constexpr int test_objects = 3;

// A game's state before anything is restored: the world loaded, with its
// object names.
GameState with_vocabulary() {
  // Objects count from 1. The names are picked for their edges: one ends in brackets like a mark
  // the state adds, one is empty, one holds commas and ends in one. Name 4 lies past the count of
  // 3, so a writer that ran on would add a line and break the line count in WritesTheLineTable.
  GameState s;
  s.vocab.room_count = test_rooms;
  s.vocab.object_count = test_objects;
  s.vocab.object_name[1] = "a lamp (lit)";
  s.vocab.object_name[2] = "";
  s.vocab.object_name[3] = "a coat, with commas,";
  s.vocab.object_name[4] = "beyond the object count: not saved";
  return s;
}

// Every saved value set, most of them to something other than their start
// value, and negative wherever a value may be.
GameState filled_state() {
  // The numbers reach both ends of 16 bits (32767 and -32768), the last room (150), and the top of
  // the dial's and the question's ranges (1000 and 5). Values with a limited range stay inside it,
  // so the text is sound and a test can spoil exactly one value.
  GameState s = with_vocabulary();
  s.moves = -1;
  s.score = -25;
  s.previous_room = 0;
  s.current_room = 150;
  s.lamp_lit = 1;
  s.shifting_room = 46;
  s.potion_drunk = 1;
  s.garment_worn = 1;
  s.imp_active = 1;
  s.rod_inserted = 1;
  s.lever_pulled = 1;
  s.imp_question = 5;
  s.carried_weight = -7;
  s.carried_count = 32767;
  s.scroll_fallen = 1;
  s.parchment_read = 1;
  s.scroll_read = 1;
  s.knapsack_worn = 1;
  s.brazbor_said = 1;
  s.passage_opened = 1;
  s.kraznya_said = 1;
  s.dial_combination = 1000;
  s.dial_setting = -5;
  s.player_weight = -32768;
  s.witch_told_number = 1;
  s.hatch_open = 1;
  s.pyramid_in_holder = 1;
  s.button_spare = 1;
  s.button_error = 1;
  // Buttons alternate 1, 0, 1, 0, 1, so a shift by one place shows in the line as well as a lost
  // value.
  for (int b = 1; b <= 5; ++b) s.button_done[b] = static_cast<num>(b % 2);
  s.balance_tipped = 1;
  s.weight_in_133_135 = -12;
  s.weight_in_130_132 = 12;
  s.button_presses = 6;
  s.description_mode = 2;
  s.imp_gift_shown = 1;
  // These are valid location codes in a world of 150 rooms: 0, two rooms, the codes from 500 to
  // 507 without 503, and 1000. Object i takes entry i % 11, so object 2 is in room 150 and object
  // 11 has 0.
  const num locations[] = {0, 1, 150, 500, 501, 502, 504, 505, 506, 507, 1000};
  for (int i = 1; i <= max_objects; ++i) {
    // Cells get values that depend on both row and column: OBJ(1, 1) is 10 - 37 = -27 and OBJ(100,
    // 9) is 1000 - 333 = 667. The location is column 2 of the same table, so it must be set after
    // this loop, or it would keep a number such as -64 that a reader refuses.
    for (int c = 1; c <= object_columns; ++c) s.obj(i, c) = static_cast<num>(i * 10 - c * 37);
    s.location(i) = locations[i % 11];
    s.container_load[i] = static_cast<num>(-i);
    s.container_count[i] = static_cast<num>(i * 3);
  }
  // The four room values follow different patterns, so that two of them swapped in the file cannot
  // go unseen. Room 1 has an open flag of 1, a locked flag of 0, room_alt -99 and a visited flag
  // of 0.
  for (int r = 1; r <= max_rooms; ++r) {
    s.door_open[r] = static_cast<num>(r % 2);
    s.door_locked[r] = static_cast<num>(r % 3 == 0);
    s.room_alt[r] = static_cast<num>(r - 100);
    s.room_visited[r] = static_cast<num>(r % 5 == 0);
  }
  return s;
}

// Compares what a save carries, field by field and without the file code. Names are compared as
// display_name shows them, marks included, so a lamp flag that was lost also shows up as a
// different name.
void expect_saved_part_equal(const GameState& a, const GameState& b) {
  EXPECT_EQ(a.obj, b.obj);
  EXPECT_EQ(a.container_load, b.container_load);
  EXPECT_EQ(a.container_count, b.container_count);
  EXPECT_EQ(a.door_open, b.door_open);
  EXPECT_EQ(a.door_locked, b.door_locked);
  EXPECT_EQ(a.room_alt, b.room_alt);
  EXPECT_EQ(a.room_visited, b.room_visited);
  EXPECT_EQ(a.button_done, b.button_done);
  for (int i = 1; i <= test_objects; ++i) EXPECT_EQ(display_name(a, i), display_name(b, i));
  // Pointers to members let one loop compare many fields. A failure prints only the position in
  // the list, counted from 0: "scalar 3" is current_room. A new saved field has to be added here
  // or to the flags to be checked.
  const num GameState::*scalars[] = {&GameState::moves,
                                     &GameState::score,
                                     &GameState::previous_room,
                                     &GameState::current_room,
                                     &GameState::shifting_room,
                                     &GameState::imp_question,
                                     &GameState::carried_weight,
                                     &GameState::carried_count,
                                     &GameState::dial_combination,
                                     &GameState::dial_setting,
                                     &GameState::player_weight,
                                     &GameState::weight_in_133_135,
                                     &GameState::weight_in_130_132,
                                     &GameState::button_presses,
                                     &GameState::description_mode};
  const bool GameState::*flags[] = {
      &GameState::lamp_lit,          &GameState::potion_drunk,      &GameState::garment_worn,
      &GameState::imp_active,        &GameState::rod_inserted,      &GameState::lever_pulled,
      &GameState::scroll_fallen,     &GameState::parchment_read,    &GameState::scroll_read,
      &GameState::knapsack_worn,     &GameState::brazbor_said,      &GameState::passage_opened,
      &GameState::kraznya_said,      &GameState::witch_told_number, &GameState::hatch_open,
      &GameState::pyramid_in_holder, &GameState::button_spare,      &GameState::button_error,
      &GameState::balance_tipped,    &GameState::imp_gift_shown};
  for (std::size_t k = 0; k < std::size(scalars); ++k) {
    EXPECT_EQ(a.*scalars[k], b.*scalars[k]) << "scalar " << k;
  }
  for (std::size_t k = 0; k < std::size(flags); ++k) {
    EXPECT_EQ(a.*flags[k], b.*flags[k]) << "flag " << k;
  }
}

// Goes through a string stream, so CR LF stays as written on every platform.
std::string saved_text(const GameState& s) {
  std::ostringstream out;
  write_state(out, s);
  return out.str();
}

// Splits at CR LF only; a lone LF would stay inside its line and spoil the comparison. The line
// ends are dropped, so a caller that joins the lines again has to add them.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
    lines.push_back(text.substr(start, at - start));
  }
  // After the loop `start` stands just past the last CR LF. If that is not the end of the text,
  // the last line was not closed, and it is missing from the result.
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

TEST(SaveFile, WritesTheLineTable) {
  const std::vector<std::string> lines = lines_of(saved_text(filled_state()));
  // Fixed lines come to 1907: 7 of counters, 900 for the object table (100 objects by 9 columns),
  // 200 for load and count of each object, and 800 for four values of each room. One line for each
  // named object follows. An index into `lines` is the line number less one.
  ASSERT_EQ(lines.size(), 1907u + test_objects);
  EXPECT_EQ(lines[0], "-1,-25,0,150,1,46,1,1");
  EXPECT_EQ(lines[1], "1,1,1,5,-7,32767");
  EXPECT_EQ(lines[2], "1,1,1,1,1");
  EXPECT_EQ(lines[3], "1,1,1000,-5,-32768");
  EXPECT_EQ(lines[4], "1,1,1,1,1");
  EXPECT_EQ(lines[5], "1,0,1,0,1,1,-12,12");
  EXPECT_EQ(lines[6], "6,2,1");
  EXPECT_EQ(lines[7], "-27");                                    // line 8: OBJ(1, 1)
  EXPECT_EQ(lines[8], "1");                                      // OBJ(1, 2), the location
  EXPECT_EQ(lines[906], "667");                                  // line 907: OBJ(100, 9)
  EXPECT_EQ(lines[907], "-1");                                   // line 908: container_load(1)
  EXPECT_EQ(lines[908], "3");                                    // container_count(1)
  EXPECT_EQ(lines[1106], "300");                                 // line 1107: container_count(100)
  EXPECT_EQ(lines[1107], "1");                                   // line 1108: door_open(1)
  EXPECT_EQ(lines[1109], "-99");                                 // room_alt(1)
  EXPECT_EQ(lines[1906], "1");                                   // line 1907: room_visited(200)
  // The bracketed "(lit)" belongs to the world's name; "(providing light)" is the mark added
  // because the lamp flag is set.
  EXPECT_EQ(lines[1907], "\"a lamp (lit) (providing light)\"");  // lamp_lit is 1
  EXPECT_EQ(lines[1908], "\"\"");
  EXPECT_EQ(lines[1909], "\"a coat, with commas,\"");
}

// Copied into values kept from another state, the copy is the state's
// own, with nothing left over.
TEST(SaveFile, ACopyIntoKeptValuesIsAFreshCopy) {
  // `kept` shrinks from three names to two and then grows back to three. The first step would show
  // a third name left behind, the second a name not added again.
  const GameState filled = filled_state();
  GameState fewer = with_vocabulary();
  fewer.vocab.object_count = 2;
  SavedPart kept = copy_saved_part(filled);
  copy_saved_part_into(fewer, kept);
  EXPECT_EQ(kept, copy_saved_part(fewer));
  copy_saved_part_into(filled, kept);
  EXPECT_EQ(kept, copy_saved_part(filled));
}

TEST(SaveFile, RoundTripThroughARealFile) {
  test::ScratchFolder dir;
  const GameState saved = filled_state();
  const auto path = dir.path() / "cave.SAV";
  {
    // Binary mode on both streams keeps the line ends untouched. The inner block closes the output
    // stream, which flushes it, before the file is opened for reading.
    std::ofstream out(path, std::ios::binary);
    write_state(out, saved);
  }
  std::ifstream in(path, std::ios::binary);
  GameState restored = with_vocabulary();
  std::string error;
  // An assertion that ends the test here keeps a refused file from being reported again as dozens
  // of unequal fields.
  ASSERT_TRUE(read_state(in, restored, error)) << error;
  expect_saved_part_equal(restored, saved);
  // The names are checked, not taken: the world's stay, marks and all left
  // to the flags.
  EXPECT_EQ(restored.vocab.object_name[1], "a lamp (lit)");
}

TEST(SaveFile, ReadsValuesWhateverLineTheyStandOn) {
  const GameState saved = filled_state();
  const std::string text = saved_text(saved);
  std::string one_line;      // every value on one line, separated by commas
  std::string one_per_line;  // every value on its own line, LF only
  for (const auto& line : lines_of(text)) {
    // No line is empty, since even an empty name is written as two quotes. So `one_line` is empty
    // only before the first value, and no comma is put in front of that one.
    one_line += (one_line.empty() ? "" : ",") + line;
    std::string split = line;
    // Name lines are left whole: a comma between quotes is part of the name, and an LF in its
    // place would change "a coat, with commas,".
    if (line.front() != '"') {
      for (char& c : split) c = c == ',' ? '\n' : c;
    }
    one_per_line += split + "\n";
  }
  // The third variant adds text after the last name, including a quote that is never closed.
  // read_state must stop once it has the names this world counts.
  for (const auto& variant : {one_line, one_per_line, text + "trailing rubbish\r\n,,,\"x"}) {
    std::istringstream in(variant);
    GameState restored = with_vocabulary();
    std::string error;
    ASSERT_TRUE(read_state(in, restored, error)) << error;
    expect_saved_part_equal(restored, saved);
  }
}

// `text` with value `index` (from 0) of line `line` (from 1) replaced by
// `value`.
std::string with_value_in(const std::string& text, const std::string& value, int line,
                          int index = 0) {
  std::vector<std::string> lines = lines_of(text);
  std::string& target = lines[static_cast<std::size_t>(line - 1)];
  std::vector<std::string> values;
  std::stringstream parts(target);
  for (std::string part; std::getline(parts, part, ',');) values.push_back(part);
  // A wrong index throws here and fails the test, where plain indexing would write outside the
  // list.
  values.at(static_cast<std::size_t>(index)) = value;
  target.clear();
  for (const auto& v : values) target += (target.empty() ? "" : ",") + v;
  std::string changed;
  for (const auto& l : lines) changed += l + "\r\n";
  return changed;
}

// The valid file with one value replaced, as with_value_in.
std::string with_value(const std::string& value, int line, int index = 0) {
  return with_value_in(saved_text(filled_state()), value, line, index);
}

// The first `line` lines of `text`.
std::string cut_after_line_of(const std::string& text, int line) {
  const std::vector<std::string> lines = lines_of(text);
  std::string cut;
  for (int k = 0; k < line; ++k) cut += lines[static_cast<std::size_t>(k)] + "\r\n";
  return cut;
}

std::string cut_after_line(int line) {
  return cut_after_line_of(saved_text(filled_state()), line);
}

// One spoiled text, the exact message it must produce, and a label that names the case when an
// expectation fails.
struct DamagedSave {
  const char* what;
  std::string text;
  std::string error;
};

TEST(SaveFile, RefusesDamagedFilesWithAReason) {
  const DamagedSave cases[] = {
      {"empty", "", "line 1 (moves): expected a number, found end of file"},
      {"cut in the object table", cut_after_line(500),
       "line 501 (OBJ(55, 8)): expected a number, found end of file"},
      {"cut inside the last name", cut_after_line(1909) + "\"a co",
       "line 1910 (object_name(3)): expected a closing double quote, found end of file"},
      {"not a number", with_value("12a", 1, 1), "line 1 (score): expected a number, found \"12a\""},
      {"beyond 16 bits", with_value("32768", 1, 0),
       "line 1 (moves): expected a number from -32768 to 32767, found \"32768\""},
      {"empty value", with_value("", 2, 2),
       "line 2 (lever_pulled): expected a number, found an empty item"},
      {"no current room", with_value("0", 1, 3),
       "line 1 (current_room): expected a room, 1 to 150, found 0"},
      {"current room beyond the rooms", with_value("151", 1, 3),
       "line 1 (current_room): expected a room, 1 to 150, found 151"},
      {"negative previous room", with_value("-1", 1, 2),
       "line 1 (previous_room): expected 0 or a room, 1 to 150, found -1"},
      {"flag of 2", with_value("2", 3, 4), "line 3 (brazbor_said): expected 0 or 1, found 2"},
      {"button flag of -1", with_value("-1", 6, 4),
       "line 6 (button_done(5)): expected 0 or 1, found -1"},
      {"door flag", with_value("7", 1108), "line 1108 (door_open(1)): expected 0 or 1, found 7"},
      {"question 6", with_value("6", 2, 3), "line 2 (imp_question): expected 1 to 5, found 6"},
      {"question 0", with_value("0", 2, 3), "line 2 (imp_question): expected 1 to 5, found 0"},
      {"description mode 3", with_value("3", 7, 1),
       "line 7 (description_mode): expected 0, 1 or 2, found 3"},
      {"shifting room beyond the rooms", with_value("151", 1, 5),
       "line 1 (shifting_room): expected 45 to 48 or a room, 1 to 150, found 151"},
      {"combination 0", with_value("0", 4, 2),
       "line 4 (dial_combination): expected 1 to 1000, found 0"},
      {"combination 1001", with_value("1001", 4, 2),
       "line 4 (dial_combination): expected 1 to 1000, found 1001"},
      {"location 503", with_value("503", 9),
       "line 9 (OBJ(1, 2)): expected a location: 0, a room (1 to 150), 500 to 507 but 503, or "
       "1000, found 503"},
      {"location beyond the rooms", with_value("151", 18),
       "line 18 (OBJ(2, 2)): expected a location: 0, a room (1 to 150), 500 to 507 but 503, or "
       "1000, found 151"},
      {"location -1", with_value("-1", 900),
       "line 900 (OBJ(100, 2)): expected a location: 0, a room (1 to 150), 500 to 507 but 503, "
       "or 1000, found -1"},
      {"name not quoted", with_value("a lamp", 1908),
       "line 1908 (object_name(1)): expected a string in double quotes, found \"a lamp\""},
      {"quote inside a name", with_value("\"a \"big\" lamp\"", 1908),
       "line 1908 (object_name(1)): expected a comma or a line end, found \"big\" lamp\"\""},
      {"name without its closing quote", with_value("\"a lamp", 1908),
       "line 1908 (object_name(1)): expected a closing double quote, found a line end"},
      {"string for a number", with_value("\"5\"", 7, 0),
       "line 7 (button_presses): expected a number, found a string"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    // A fresh state for each case, so nothing an earlier read may have stored can affect this one.
    GameState into = with_vocabulary();
    std::string error;
    EXPECT_FALSE(read_state(in, into, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
}

// The counterpart of the refusals: values on the very edge must pass. Each case replaces one value
// of the filled state, so a refusal can only come from that value.
TEST(SaveFile, AcceptsTheEdgesOfEveryRange) {
  struct Edge {
    std::string value;
    int line;
    int index;
  } edges[] = {
      {"-5", 4, 3},      // dial_setting the player turned below 1
      {"1", 4, 2},       // dial_combination
      {"45", 1, 5},      // shifting_room
      {"1", 1, 5},       // shifting_room within the rooms
      {"0", 7, 1},       // description_mode
      {"1", 2, 3},       // imp_question
      {"150", 1, 2},     // previous_room
      {"-32768", 1, 0},  // moves
      {"1000", 9, 0},    // OBJ(1, 2) out of play
      {"507", 9, 0},     // OBJ(1, 2) on the altar
      {"0", 9, 0},       // OBJ(1, 2) carried
      {"+3", 1, 1},      // score with a plus sign
  };
  for (const auto& e : edges) {
    std::istringstream in(with_value(e.value, e.line, e.index));
    GameState into = with_vocabulary();
    std::string error;
    EXPECT_TRUE(read_state(in, into, error)) << e.value << " at line " << e.line << ": " << error;
  }
}

TEST(SaveFile, ShiftingRoomStartValueFitsASmallWorld) {
  // A new game's 48 is valid even in a world of fewer rooms.
  GameState s = filled_state();
  // The filled state fits 150 rooms, not three. Its current room 150 and the objects placed in
  // room 150 would be refused first and hide the value under test, so the rooms are brought into
  // range and every object is put at 1000.
  s.vocab.room_count = 3;
  s.current_room = rooms::start;
  s.previous_room = 1;
  s.shifting_room = 48;
  for (int i = 1; i <= max_objects; ++i) s.location(i) = 1000;
  std::istringstream in(saved_text(s));
  GameState into = with_vocabulary();
  // The reading side needs the smaller count too, because the range of a room comes from the world
  // the file is read into.
  into.vocab.room_count = 3;
  std::string error;
  EXPECT_TRUE(read_state(in, into, error)) << error;
  EXPECT_EQ(into.shifting_room, 48);
}

// Saves made against another world: the names, or how many there are,
// differ beyond what handlers add. Such a file is told apart from a
// damaged one even when its values are out of this world's range too.
TEST(SaveFile, TellsASaveOfAnotherWorldFromADamagedOne) {
  const std::string renamed = with_value("\"a wax coat\"", 1910);
  // Names decide before ranges do. In the last case current_room 151 alone would make the file
  // damaged, but a fourth name shows that the file belongs to a world with more objects, and that
  // is the verdict and the message wanted.
  const DamagedSave cases[] = {
      {"a name changed", renamed,
       "line 1910 (object_name(3)): \"a wax coat\", where this world has \"a coat, with "
       "commas,\""},
      {"one object fewer", cut_after_line(1909), "the file names 2 objects, this world has 3"},
      {"one object more", saved_text(filled_state()) + "\"a kettle\"\r\n",
       "the file names 4 objects, this world has 3"},
      {"fewer rooms as well", with_value("151", 1, 3) + "\"a kettle\"\r\n",
       "the file names 4 objects, this world has 3"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    GameState into = with_vocabulary();
    std::string error;
    EXPECT_EQ(read_saved_game(in, into, error), SaveFit::other_world) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
  // A damaged file of this world stays damaged.
  std::istringstream damaged(with_value("151", 1, 3));
  GameState into = with_vocabulary();
  std::string error;
  EXPECT_EQ(read_saved_game(damaged, into, error), SaveFit::damaged);
}

// The filled state in the plain form a game writes: no value beyond four
// digits.
GameState plain_state() {
  // Only carried_count (32767) and player_weight (-32768) have five digits in the filled state.
  // The largest values left, such as the dial's 1000 and location 1000, have four.
  GameState s = filled_state();
  s.carried_count = 9999;
  s.player_weight = -9999;
  return s;
}

// The quick pass over story.beg at start-up takes only the plain form and
// never a file the full read refuses: each damage below is one it must
// find in a file plain up to there, and each other form is left to the
// full read.
TEST(SaveFile, TheQuickCheckTakesOnlyWhatTheReadTakes) {
  const std::string plain = saved_text(plain_state());
  // With the lamp out its name is written without the mark. Both spellings have to pass the quick
  // check, as both are names the game itself writes.
  GameState unlit = plain_state();
  unlit.lamp_lit = false;
  std::string lf_only = plain;
  // Erases the CR of each pair and keeps the LF. The loop ends because every pass leaves one pair
  // fewer.
  for (std::size_t at; (at = lf_only.find("\r\n")) != std::string::npos;) lf_only.erase(at, 1);
  // Three pairs of answers are possible and one is forbidden: `quick` may be false where `fits` is
  // true, which only costs a full read, but never true where `fits` is false. `fits` is false for
  // a damaged file and for another world's alike.
  const struct {
    const char* what;
    std::string text;
    bool fits;   // as the full read finds
    bool quick;  // as the quick pass finds
  } cases[] = {
      {"as written, the lamp's name marked", plain, true, true},
      {"as written, the lamp's name plain", saved_text(unlit), true, true},
      {"a plus sign", with_value_in(plain, "+3", 1, 1), true, false},
      {"a blank before a value", with_value_in(plain, " 5", 1, 1), true, false},
      {"line ends of LF alone", lf_only, true, false},
      {"rubbish after the names", plain + "trailing rubbish\r\n", true, false},
      {"flag of 2", with_value_in(plain, "2", 3, 4), false, false},
      {"door flag of 7", with_value_in(plain, "7", 1108), false, false},
      {"location 503", with_value_in(plain, "503", 9), false, false},
      {"location beyond the rooms", with_value_in(plain, "151", 18), false, false},
      {"no current room", with_value_in(plain, "0", 1, 3), false, false},
      {"question 6", with_value_in(plain, "6", 2, 3), false, false},
      {"combination 1001", with_value_in(plain, "1001", 4, 2), false, false},
      {"description mode 3", with_value_in(plain, "3", 7, 1), false, false},
      {"shifting room beyond the rooms", with_value_in(plain, "151", 1, 5), false, false},
      {"beyond 16 bits", with_value_in(plain, "32768", 1, 0), false, false},
      {"not a number", with_value_in(plain, "12a", 1, 1), false, false},
      {"empty value", with_value_in(plain, "", 2, 2), false, false},
      {"string for a number", with_value_in(plain, "\"5\"", 7, 0), false, false},
      {"cut in the object table", cut_after_line_of(plain, 500), false, false},
      {"a name changed", with_value_in(plain, "\"a wax coat\"", 1910), false, false},
      {"a mark not its own", with_value_in(plain, "\"a lamp (lit) (being worn)\"", 1908), false,
       false},
      {"quote inside a name", with_value_in(plain, "\"a \"big\" lamp\"", 1908), false, false},
      {"one object fewer", cut_after_line_of(plain, 1909), false, false},
      {"one object more", plain + "\"a kettle\"\r\n", false, false},
  };
  for (const auto& c : cases) {
    GameState into = with_vocabulary();
    std::string error;
    // The quick check runs first, while `into` still holds just the loaded world; the full parse
    // is given the same state afterwards.
    EXPECT_EQ(quickly_fits(c.text, into), c.quick) << c.what;
    EXPECT_EQ(parse_saved_game(c.text, into, error) == SaveFit::fits, c.fits)
        << c.what << ": " << error;
  }
}

// A world with the lamp and both wearables, lit and worn or not.
GameState marked_world(bool marked) {
  // All names start as "a thing" and the three special ones are set after the loop, which would
  // otherwise overwrite them. Object 2 stays a plain thing, which
  // AMarkAnObjectCannotCarryIsAnotherWorlds relies on.
  GameState s = filled_state();
  s.vocab.object_count = objects::garment;
  for (int i = 1; i <= objects::garment; ++i) s.vocab.object_name[i] = "a thing";
  s.vocab.object_name[objects::lamp] = "a lamp";
  s.vocab.object_name[objects::knapsack] = "a knapsack";
  s.vocab.object_name[objects::garment] = "a gasmask";
  // Only these flags differ between the two worlds, so any difference in their saved texts comes
  // from them and the marks they add.
  s.lamp_lit = s.knapsack_worn = s.garment_worn = marked;
  return s;
}

// A save holds the names as the game shows them, marks and all; reading it
// takes the marks back to the world's names and the state from the flags.
TEST(SaveFile, TheMarksTheStateAddsAreThisWorldsOwn) {
  for (const bool marked : {true, false}) {
    const GameState file = marked_world(marked);
    const std::vector<std::string> lines = lines_of(saved_text(file));
    ASSERT_EQ(lines.size(), 1907u + objects::garment);
    EXPECT_EQ(lines[1907], marked ? "\"a lamp (providing light)\"" : "\"a lamp\"");
    EXPECT_EQ(lines[1906 + objects::knapsack],
              marked ? "\"a knapsack (being worn)\"" : "\"a knapsack\"");
    EXPECT_EQ(lines[1906 + objects::garment],
              marked ? "\"a gasmask (being worn)\"" : "\"a gasmask\"");
    std::istringstream in(saved_text(file));
    // The state read into starts with the opposite flags. If the read left them alone, the text
    // written from it would differ from the file in both the flags and the marks.
    GameState into = marked_world(!marked);
    std::string error;
    ASSERT_EQ(read_saved_game(in, into, error), SaveFit::fits) << error;
    EXPECT_EQ(saved_text(into), saved_text(file));
    // The name kept in the world must stay bare. With the mark stored in it, the next save would
    // add a second one.
    EXPECT_EQ(into.vocab.object_name[objects::lamp], "a lamp");
  }
}

// Only the mark an object's state can add is its own: any other makes the
// name another world's.
TEST(SaveFile, AMarkAnObjectCannotCarryIsAnotherWorlds) {
  // The starting text has all three marks in place and is sound, so each changed name is the only
  // reason for the verdict.
  const std::string text = saved_text(marked_world(true));
  const struct {
    std::string line;
    int object;
  } cases[] = {
      {"\"a lamp (being worn)\"", objects::lamp},
      {"\"a knapsack (providing light)\"", objects::knapsack},
      {"\"a thing (being worn)\"", 2},
      {"\"a gasmask (being worn) (being worn)\"", objects::garment},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = lines_of(text);
    lines[static_cast<std::size_t>(1906 + c.object)] = c.line;
    std::string changed;
    for (const std::string& line : lines) changed += line + "\r\n";
    std::istringstream in(changed);
    GameState into = marked_world(true);
    std::string error;
    EXPECT_EQ(read_saved_game(in, into, error), SaveFit::other_world) << c.line;
  }
}

}  // namespace
}  // namespace qv
