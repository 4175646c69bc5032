// quorvane-world stats: what it counts, on a small world with gaps.
#include <gtest/gtest.h>

#include <sstream>

#include "scratch_folder.h"
#include "world/compiler.h"

namespace qv::world {
namespace {

// Runs the stats command on small worlds written to a scratch folder and compares its report and
// exit code. A sound world gives the whole table on out and returns 0; a world with an error gives
// 1, an empty out and the reason on err.
TEST(WorldStats, CountsNumbersWordsPointsAndTheLongestLine) {
  test::ScratchFolder dir;
  test::write_file(dir.path() / "world.yaml",
                   "verbs:\n  - take: 1\n  - get: 1\nnouns:\n  - lamp: 1\n"
                   "objects:\n"
                   "  - {number: 1, name: a lamp, location: 2, portable: 1, weight: 7, points: 5}\n"
                   "  - {number: 3, name: a rug, location: 2, portable: 1, weight: 4, points: 8}\n"
                   "texts:\n  - number: 11\n    text: \"\"\n"
                   "  - number: 20\n    records: 2\n    text: |\n      Short.\n"
                   "      The longest line of all, in a text.\n"
                   "rooms:\n"
                   "  - number: 2\n    name: A Hall\n    description: |\n      A hall.\n"
                   "    exits: {n: 4}\n"
                   "  - number: 4\n    name: A Loft\n    exits: {s: 2}\n");
  std::ostringstream out, err;
  ASSERT_EQ(run_stats(dir.path(), out, err), 0) << err.str();
  // Text 20 asks for two records and so fills 20 and 21; with text 11 that makes 3 records, and 22
  // is the next free number. The treasures add up to 5 + 8 = 13 points and 7 + 4 = 11 weight.
  EXPECT_EQ(out.str(),
            "rooms       2 of 200, numbered 1 to 4 but 1 and 3; next free 5\n"
            "objects     2 of 100, numbered 1 to 3 but 2; next free 4\n"
            "texts       3 records, numbered 1 to 21 but 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, "
            "14, 15, 16, 17, 18 and 19; next free 22\n"
            "verb words  2 of 200; 198 free\n"
            "noun words  1 of 200; 199 free\n"
            "treasures   13 points, weighing 11: objects 1 and 3\n"
            "deeds       60 points: 13 + 60 = 73 of 500\n"
            "longest line 35 characters of 75 (text 20)\n");
}

TEST(WorldStats, SaysNothingOfAWorldWithErrors) {
  test::ScratchFolder dir;
  // A room without a name is an error, so no part of the table may be printed.
  test::write_file(dir.path() / "world.yaml", "rooms: [{number: 2}]\n");
  std::ostringstream out, err;
  EXPECT_EQ(run_stats(dir.path(), out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("room 2 has no name"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace qv::world
