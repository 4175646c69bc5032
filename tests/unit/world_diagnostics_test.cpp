// The world compiler's messages as an author meets them: a parse error
// alone, with its hint.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "scratch_folder.h"
#include "world/compiler.h"
#include "world/directions.h"
#include "world/exit_directions_check.h"

namespace qv::world {
namespace {

// `check` run on the files given, with paths shown relative to the folder.
std::string check_output(const std::vector<std::pair<std::string, std::string>>& files) {
  test::ScratchFolder dir;
  for (const auto& [name, text] : files) test::write_file(dir.path() / name, text);
  std::ostringstream err;
  run_check(dir.path(), false, err);
  std::string out = err.str();
  const std::string prefix = dir.path().string() + "/";
  for (std::size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix))
    out.erase(at, prefix.size());
  return out;
}

TEST(WorldParseErrors, AreReportedAloneInFileOrderWithTheirHints) {
  const std::string out = check_output({
      {"b-rooms.yaml",
       "rooms:\n  - number: 2\n    name: A Hall\n     exits: {n: 3}\n"},  // one blank too many
      {"a-texts.yaml", "texts:\n  - number: 11\n    text: \"\"\nobjects: [{number: 1\n"},
      {"c-fine.yaml", "unknown: 1\nrooms:\n  - number: 3\n    name: A Loop\n    exits: {s: 9}\n"},
  });
  EXPECT_EQ(out,
            "a-texts.yaml:5: YAML: end of map flow not found (a { or [ on this line or "
            "above is not closed)\n"
            "b-rooms.yaml:4: YAML: illegal map value (check the indentation of this line or "
            "the one above)\n"
            "2 errors, 0 warnings\n"
            "the other checks were skipped: fix the parse errors first\n");
}

TEST(WorldExitDirections, OppositesPairUpEveryDirection) {
  const std::pair<const char*, const char*> pairs[] = {{"n", "s"},   {"ne", "sw"}, {"e", "w"},
                                                       {"se", "nw"}, {"u", "d"},   {"in", "out"}};
  for (const auto& [a, b] : pairs) {
    EXPECT_EQ(direction_word(opposite_direction(direction_number(a))), b) << a;
    EXPECT_EQ(direction_word(opposite_direction(direction_number(b))), a) << b;
  }
}

// The rooms of a check, room 1 given `one` and room 2 `two` as fields.
std::string two_rooms(const std::string& one, const std::string& two) {
  return "texts:\n  - number: 11\n    text: \"\"\n"
         "rooms:\n"
         "  - number: 1\n    name: A Cupboard\n" +
         one + "  - number: 2\n    name: A Maze\n" + two;
}

TEST(WorldExitDirections, WarnOfAWayBackNotOppositeUnlessBent) {
  // A second way ("out" beside "s") is answered by the first.
  EXPECT_EQ(check_output(
                {{"world.yaml", two_rooms("    exits: {s: 2, out: 2}\n", "    exits: {n: 1}\n")}}),
            "");
  EXPECT_EQ(check_output({{"world.yaml", two_rooms("    exits: {e: 2}\n    bent: [e]\n",
                                                   "    exits: {e: 1}\n")}}),
            "world.yaml:11: warning: room 2: exit e leads to room 1, whose way back is e, not w "
            "(list e in bent if that is meant)\n0 errors, 1 warning\n");
  EXPECT_EQ(check_output({{"world.yaml", two_rooms("    exits: {e: 2}\n    bent: [e]\n",
                                                   "    exits: {e: 1}\n    bent: [e]\n")}}),
            "");
}

// An exit in a door's direction is passed over (the door decides), which
// is only worth a warning when it names a room the door does not lead to,
// the door's own room included.
TEST(WorldDoors, WarnOfAnExitInTheDoorsDirectionThatLeadsElsewhere) {
  struct Case {
    const char* exits;    // room 1's, beside its door east to room 2
    const char* warning;  // the fragment expected, or nullptr for none
  };
  const Case cases[] = {
      {"{}", nullptr},
      {"{w: 3}", nullptr},
      {"{e: 2}", nullptr},
      {"{e: 3}",
       "room 1: exit e lies in the door's direction, so the door decides where it "
       "leads and room 3 is never reached that way"},
      {"{e: 1}",
       "room 1: exit e lies in the door's direction, so the door decides where it "
       "leads and room 1 is never reached that way"},
  };
  for (const Case& c : cases) {
    const std::string out = check_output(
        {{"world.yaml",
          two_rooms(std::string("    door: {direction: e, to: 2}\n    exits: ") + c.exits + "\n",
                    "    door: {direction: w, to: 1}\n") +
              "  - number: 3\n    name: A Loop\n    exits: {e: 1}\n"}});
    const bool warned = out.find("in the door's direction") != std::string::npos;
    if (c.warning) {
      EXPECT_NE(out.find(c.warning), std::string::npos) << c.exits << ":\n" << out;
    } else {
      EXPECT_FALSE(warned) << c.exits << ":\n" << out;
    }
  }
}

}  // namespace
}  // namespace qv::world
