// The names of the lamp and the two wearables: what the player sees of
// them, and how a saved game holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "lifecycle/state_file.h"
#include "scratch_folder.h"
#include "session.h"
#include "state/catalogue.h"

namespace qv {
namespace {

const std::filesystem::path wardrobe = QV_FIXTURE_WORLDS "/wardrobe";
// The wardrobe's game saved with the lamp lit and both wearables worn.
const std::filesystem::path lit_and_worn_save = QV_SOURCE_DIR "/tests/saves/litworn.SAV";

// Where two saved texts first differ, for a failure's message.
std::string first_difference(const std::string& a, const std::string& b) {
  const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
  const auto line = 1 + std::count(a.begin(), a.begin() + at, '\n');
  return "the texts differ on line " + std::to_string(line);
}

// Takes the lamp and both wearables, lights the lamp and wears the others.
void light_and_dress(test::Session& play) {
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
  EXPECT_TRUE(saved == expected) << first_difference(saved, expected);
}

TEST(SavedNames, TheSaveReadsBackToTheSameGame) {
  test::Session play(wardrobe.string());
  const ReadReport report = read_state_file(lit_and_worn_save, play.state());
  ASSERT_EQ(report.result, ReadResult::loaded) << report.detail;
  const GameState& s = play.state();
  EXPECT_TRUE(s.lamp_lit && s.knapsack_worn && s.garment_worn);
  const std::string saved = state_file_text(s);
  const std::string expected = test::file_text(lit_and_worn_save);
  EXPECT_TRUE(saved == expected) << first_difference(saved, expected);
  EXPECT_EQ(play.say("i"),
            "You're carrying a lamp (providing light), a knapsack (being worn)\n"
            "and a tricorn (being worn).\n");
}

}  // namespace
}  // namespace qv
