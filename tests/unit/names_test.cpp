// The names of the lamp and the two wearables: what the player sees of
// them, and how a saved game holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "lifecycle/state_file.h"
#include "scratch_folder.h"
#include "session.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "world/compiler.h"

namespace qv {
namespace {

// These tests check that marks such as " (being worn)" are worked out from the state's flags
// whenever a name is shown or saved, while the stored name stays plain. The first test calls
// display_name on a bare GameState. The others play or load a wardrobe world and compare the whole
// text from state_file_text with the lit and worn save. The last one builds a wardrobe with new
// names and makes the same changes in the expected save, so both sides must agree again.
const std::filesystem::path wardrobe = QV_FIXTURE_WORLDS "/wardrobe";
// The wardrobe's game saved with the lamp lit and both wearables worn.
const std::filesystem::path lit_and_worn_save = QV_SOURCE_DIR "/tests/saves/litworn.SAV";

using namespace objects;

constexpr int rope = 2;  // an object whose state adds nothing

TEST(DisplayName, AddsTheMarkOfTheObjectsOwnState) {
  GameState s;
  s.vocab.object_name[lamp] = "a lamp";
  s.vocab.object_name[rope] = "a rope";
  s.vocab.object_name[knapsack] = "a knapsack";
  s.vocab.object_name[garment] = "a gasmask";
  const auto lit = [](GameState& g) { g.lamp_lit = true; };
  const auto knapsack_on = [](GameState& g) { g.knapsack_worn = true; };
  const auto garment_on = [](GameState& g) { g.garment_worn = true; };
  const auto everything = [](GameState& g) {
    g.lamp_lit = g.knapsack_worn = g.garment_worn = true;
  };
  // A null state function leaves all flags unset. Several cases set another object's flag, as with
  // the lamp while the knapsack is worn, to show that a name follows its own flag only.
  const struct {
    int object;
    std::function<void(GameState&)> state;
    std::string shown;
  } cases[] = {
      {lamp, nullptr, "a lamp"},
      {lamp, lit, "a lamp (providing light)"},
      {lamp, knapsack_on, "a lamp"},
      {knapsack, nullptr, "a knapsack"},
      {knapsack, knapsack_on, "a knapsack (being worn)"},
      {knapsack, garment_on, "a knapsack"},
      {knapsack, lit, "a knapsack"},
      {garment, nullptr, "a gasmask"},
      {garment, garment_on, "a gasmask (being worn)"},
      {garment, knapsack_on, "a gasmask"},
      {rope, everything, "a rope"},
  };
  for (const auto& c : cases) {
    // Each case works on its own copy, so a flag set by one case cannot leak into the next.
    GameState state = s;
    if (c.state) c.state(state);
    EXPECT_EQ(display_name(state, c.object), c.shown) << c.shown;
    // The mark belongs only to the returned text. Written into the stored name, it would stay
    // after the lamp went out or the garment came off.
    EXPECT_EQ(state.vocab.object_name[c.object], s.vocab.object_name[c.object]);
  }
}

// Where two saved texts first differ, for a failure's message.
std::string first_difference(const std::string& a, const std::string& b) {
  const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
  const auto line = 1 + std::count(a.begin(), a.begin() + at, '\n');
  return "the texts differ on line " + std::to_string(line);
}

// Takes the lamp and both wearables, lights the lamp and wears the others.
void light_and_dress(test::Session& play) {
  // Each object is taken before it is lit or worn. These are six commands, which is why the tests
  // set the move count to 6 before comparing saves.
  for (const char* line : {"take lamp", "light lamp", "take knapsack", "wear knapsack",
                           "take tricorn", "wear tricorn"}) {
    play.say(line);
  }
}

TEST(SavedNames, ALitLampAndWornThingsSaveAsTheyAlwaysHave) {
  test::Session play(wardrobe.string());
  light_and_dress(play);
  GameState s = play.state();
  s.moves = 6;  // one a command, as the game counts them outside this harness
  const std::string saved = state_file_text(s);
  const std::string expected = test::file_text(lit_and_worn_save);
  // Comparing inside EXPECT_TRUE keeps a failure down to one line number instead of printing two
  // whole saves.
  EXPECT_TRUE(saved == expected) << first_difference(saved, expected);
}

TEST(SavedNames, TheSaveReadsBackToTheSameGame) {
  test::Session play(wardrobe.string());
  const ReadReport report = read_state_file(lit_and_worn_save, play.state());
  // The remaining checks mean nothing unless the save was loaded, so a failure here ends the test.
  ASSERT_EQ(report.result, ReadResult::loaded) << report.detail;
  const GameState& s = play.state();
  EXPECT_TRUE(s.lamp_lit && s.knapsack_worn && s.garment_worn);
  const std::string saved = state_file_text(s);
  const std::string expected = test::file_text(lit_and_worn_save);
  EXPECT_TRUE(saved == expected) << first_difference(saved, expected);
  // The marks count towards the line's width. The first two names end at column 65, and " and a
  // tricorn (being worn)." would add 28 to reach 93, so the last name moves down with its "and".
  EXPECT_EQ(play.say("i"),
            "You're carrying a lamp (providing light), a knapsack (being worn)\n"
            "and a tricorn (being worn).\n");
}

// The wardrobe with its three names changed to other lengths: it builds,
// and plays and saves as the wardrobe does, the marks added to the new
// names.
TEST(SavedNames, NamesOfAnyLengthTakeTheirMarks) {
  test::ScratchFolder source, built;
  std::string objects = test::file_text(QV_FIXTURE_SOURCES "/wardrobe/objects.yaml");
  std::string expected = test::file_text(lit_and_worn_save);
  const struct {
    std::string was;
    std::string now;
    std::string mark;
  } renames[] = {
      {"a lamp", "a hurricane lantern", " (providing light)"},
      {"a knapsack", "a rucksack with too many straps", " (being worn)"},
      {"a tricorn", "a hat", " (being worn)"},
  };
  for (const auto& r : renames) {
    // The newline in the search makes the name match as a whole value, not as the start of a
    // longer one. The 6 added below is the length of "name: ", so only the name itself is
    // replaced.
    const auto at = objects.find("name: " + r.was + "\n");
    ASSERT_NE(at, std::string::npos) << r.was;
    objects.replace(at + 6, r.was.size(), r.now);
    // The save holds name and mark together inside one pair of quotes, so "a lamp (providing
    // light)" is replaced as a unit. If it were absent, replace would throw and the test would
    // fail.
    const std::string saved = "\"" + r.was + r.mark + "\"";
    expected.replace(expected.find(saved), saved.size(), "\"" + r.now + r.mark + "\"");
  }
  // The other sources are copied unchanged, so the names are the only difference between the two
  // worlds.
  for (const char* file : {"world.yaml", "texts.yaml", "rooms.yaml", "vocabulary.yaml"}) {
    source.write(file,
                 test::file_text(std::filesystem::path(QV_FIXTURE_SOURCES "/wardrobe") / file));
  }
  source.write("objects.yaml", objects);
  std::ostringstream err;
  ASSERT_EQ(world::run_build(source.path(), built.path(), err, true), 0) << err.str();

  test::Session play(built.path().string());
  light_and_dress(play);
  EXPECT_EQ(play.say("i"),
            "You're carrying a hurricane lantern (providing light),\n"
            "a rucksack with too many straps (being worn) and a hat (being worn).\n");
  GameState s = play.state();
  s.moves = 6;
  const std::string saved = state_file_text(s);
  EXPECT_TRUE(saved == expected) << first_difference(saved, expected);
  // Taking off the hat and putting out the lantern must drop just their two marks, while the
  // rucksack, still worn, keeps its own.
  play.say("remove hat");
  play.say("extinguish lamp");
  EXPECT_EQ(play.say("i"),
            "You're carrying a hurricane lantern,\n"
            "a rucksack with too many straps (being worn) and a hat.\n");
}

}  // namespace
}  // namespace qv
