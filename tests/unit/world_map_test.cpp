// The map's lines between rooms: every way between two rooms shares one
// line, so a second exit into the same room is never drawn as one-way.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "scratch_folder.h"
#include "world/compiler.h"
#include "world/map_writer.h"

namespace qv::world {
namespace {

std::string map_of(const std::string& yaml) {
  test::ScratchFolder dir;
  dir.write("world.yaml", yaml);
  CheckedWorld checked;
  check_world(dir.path(), checked);
  EXPECT_EQ(checked.diagnostics.errors(), 0);
  std::ostringstream dot;
  write_map(checked.index, dot);
  return dot.str();
}

TEST(WorldMapLines, JoinsEveryWayBetweenTwoRoomsOnOneLine) {
  const std::string map = map_of(
      "texts:\n  - number: 11\n    text: \"\"\n"
      "rooms:\n"
      // A shed entered one way from the garden and left two ways.
      "  - number: 2\n    name: A Garden\n    exits: {in: 3, s: 4}\n"
      "  - number: 3\n    name: A Shed\n    exits: {out: 2, e: 2}\n"
      // A chute down, meant to be one-way, and a way with no way back.
      "  - number: 4\n    name: A Yard\n    exits: {n: 2, d: 5, w: 93}\n    one_way: [d]\n"
      "  - number: 5\n    name: A Pit\n"
      "  - number: 93\n    name: A Lane\n    passage: {direction: u, to: 94}\n"
      // Back down from where the hidden passage leads: walkable, not red.
      "  - number: 94\n    name: A Loft\n    exits: {d: 93}\n");
  EXPECT_NE(map.find("r2 -> r3 [label=\"in / out, e\", dir=both];"), std::string::npos) << map;
  EXPECT_EQ(map.find("r3 -> r2"), std::string::npos) << map;
  EXPECT_NE(map.find("r2 -> r4 [label=\"s / n\", dir=both];"), std::string::npos) << map;
  EXPECT_NE(map.find("r4 -> r5 [label=\"d (one way)\""), std::string::npos) << map;
  EXPECT_NE(map.find("r4 -> r93 [label=\"w (no way back)\""), std::string::npos) << map;
  EXPECT_NE(map.find("r94 -> r93 [label=\"d\"];"), std::string::npos) << map;
}

}  // namespace
}  // namespace qv::world
