// quorvane-world stats: what it counts, on a small world with gaps.
#include <gtest/gtest.h>

#include <sstream>

#include "scratch_folder.h"
#include "world/compiler.h"

namespace qv::world {
namespace {

// Runs run_stats on YAML worlds written to scratch folders and compares its printed report: first
// in full for a small world with gaps, then line by line for a full one, then as empty for one
// with errors. The next free number follows the highest in use and does not fill gaps, so rooms 2
// and 4 give 5. Text 20 asks for two records and so takes 20 and 21, which with text 11 makes
// three. Points add up as 5 + 8 = 13 and weights as 7 + 4 = 11.
TEST(WorldStats, CountsNumbersWordsPointsAndTheLongestLine) {
  test::ScratchFolder dir;
  test::write_file(dir.path() / "world.yaml",
                   "verbs:\n  - take: 1\n  - get: 1\nnouns:\n  - lamp: 1\n"
                   "objects:\n"
                   "  - {number: 1, name: a lamp, location: 2, portable: 1, weight: 7, points: 5}\n"
                   "  - {number: 3, name: a rug, location: 2, portable: 1, weight: 4, points: 8,\n"
                   "     description: A rug of no account.}\n"
                   "texts:\n  - number: 11\n    text: \"\"\n"
                   "  - number: 20\n    records: 2\n    text: |\n      Short.\n"
                   "      The longest line of all, in a text.\n"
                   "rooms:\n"
                   "  - number: 2\n    name: A Hall\n    description: |\n      A hall.\n"
                   "    exits: {n: 4}\n"
                   "    scenery: {hatstand: A hatstand.}\n"
                   "  - number: 4\n    name: A Loft\n    exits: {s: 2}\n");
  std::ostringstream out, err;
  ASSERT_EQ(run_stats(dir.path(), out, err), 0) << err.str();
  EXPECT_EQ(out.str(),
            "rooms       2 of 200, numbered 1 to 4 but 1 and 3; next free 5, 198 free\n"
            "objects     2 of 100, numbered 1 to 3 but 2; next free 4, 98 free\n"
            "texts       3 records, numbered 1 to 21 but 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, "
            "14, 15, 16, 17, 18 and 19; next free 22\n"
            "verb words  2 of 200; 198 free\n"
            "noun words  1 of 200; 199 free\n"
            "scenery     1 entry in 1 room\n"
            "details     1 object description, 0 readings\n"
            "treasures   13 points, weighing 11: objects 1 and 3\n"
            "deeds       60 points: 13 + 60 = 73 of 500\n"
            "longest line 35 characters of 75 (text 20)\n");
}

// A world with every room number and noun word taken says so, rather than
// offering a next free number there is no room for.
TEST(WorldStats, SaysFullWhereNothingIsLeft) {
  test::ScratchFolder dir;
  std::string world =
      "texts:\n  - number: 11\n    text: \"\"\n"
      "objects:\n  - {number: 1, name: a lamp, location: 2}\nrooms:\n";
  // Fills 1 to 200 without a gap, so the report has neither a "but" list nor a next free number.
  // Room 2 is among them, which gives the lamp's location a room to name.
  for (int n = 1; n <= 200; ++n) world += "  - {number: " + std::to_string(n) + ", name: A Hall}\n";
  world += "nouns:\n";
  // Adding 1000 gives w1001 to w1200, words of equal length, so none is the beginning of another,
  // as w1 would be of w10. All of them may name object 1, since the limit is on words and not on
  // the objects they stand for.
  for (int n = 1; n <= 200; ++n) world += "  - w" + std::to_string(1000 + n) + ": 1\n";
  test::write_file(dir.path() / "world.yaml", world);
  std::ostringstream out, err;
  ASSERT_EQ(run_stats(dir.path(), out, err), 0) << err.str();
  EXPECT_NE(out.str().find("rooms       200 of 200, numbered 1 to 200; full\n"), std::string::npos)
      << out.str();
  // One object and no verbs in the same world show that each kind is counted against its own
  // limit, and that one being full does not mark the others.
  EXPECT_NE(out.str().find("objects     1 of 100, numbered 1 to 1; next free 2, 99 free\n"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("noun words  200 of 200; full\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("verb words  0 of 200; 200 free\n"), std::string::npos) << out.str();
}

TEST(WorldStats, SaysNothingOfAWorldWithErrors) {
  test::ScratchFolder dir;
  // The room has a number but no name, which is an error and not a warning. The report stream must
  // then stay empty, with the reason on the error stream and 1 returned.
  test::write_file(dir.path() / "world.yaml", "rooms: [{number: 2}]\n");
  std::ostringstream out, err;
  EXPECT_EQ(run_stats(dir.path(), out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("room 2 has no name"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace qv::world
