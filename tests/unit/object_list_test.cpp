// The object list writer's layout and the inventory, on a bare game state.
#include "describe/object_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "describe_fixture.h"
#include "scripted_game.h"
#include "state/catalogue.h"

namespace qv {
namespace {

using test::ScriptedGame;

// "a " followed by filler up to `length` characters.
std::string name_of_length(int length) {
  return "a " + std::string(length - 2, 'q');
}

class ObjectList : public ::testing::Test {
 protected:
  ObjectList() : game(".") {}

  // Objects 1..names.size() lying in room 7, listed.
  void lay_out(const std::vector<std::string>& names) {
    GameState& s = game.g.s;
    s.vocab.object_count = static_cast<num>(names.size());
    for (int i = 1; i <= static_cast<int>(names.size()); ++i) {
      s.vocab.object_name[i] = names[i - 1];
      s.obj(i, col::listed) = 1;
      s.location(i) = 7;
    }
  }

  std::vector<std::string> room_list() {
    int count = 0;
    int last = 0;
    for (int i = 1; i <= game.g.s.vocab.object_count; ++i) {
      if (game.g.s.location(i) == 7 && game.g.s.obj(i, col::listed) == 1) {
        ++count;
        last = i;
      }
    }
    game.g.out.print_text("Beside you there lies ");
    write_object_list(game.g, count, last, 7);
    game.g.out.print_line();
    return game.output();
  }

  ScriptedGame game;
};

struct LayoutCase {
  const char* what;
  std::vector<std::string> names;
  std::vector<std::string> expected;
};

TEST_F(ObjectList, LaysOutNamesAfterTheRoomPrefix) {
  const std::string prefix = "Beside you there lies ";  // the list starts at column 23
  const std::string n43 = name_of_length(43);           // with ", " ends at column 75
  const std::string n44 = name_of_length(44);           // one too long for that line
  const std::string n39 = name_of_length(39);           // " and " + it + "." ends at 73
  const std::string n40 = name_of_length(40);
  const std::vector<LayoutCase> cases = {
      {"one name", {"a lamp"}, {prefix + "a lamp."}},
      {"two names", {"a lamp", "a rope"}, {prefix + "a lamp and a rope."}},
      {"three names", {"a lamp", "a rope", "a book"}, {prefix + "a lamp, a rope and a book."}},
      {"a name fits up to its comma in column 75",
       {"a lamp", n43, "a book"},
       {prefix + "a lamp, " + n43, "and a book."}},
      {"a name that would reach column 76 moves to the next line",
       {"a lamp", n44, "a book"},
       {prefix + "a lamp,", n44 + " and a book."}},
      {"the last name fits with its full stop",
       {"a lamp", n39},
       {prefix + "a lamp and " + n39 + "."}},
      {"the last name and its \"and\" move to the next line",
       {"a lamp", n40},
       {prefix + "a lamp", "and " + n40 + "."}},
      {"after a break the last name is measured from the new line",
       {"a lamp", n44, name_of_length(23)},
       {prefix + "a lamp,", n44 + " and " + name_of_length(23) + "."}},
      {"a single long name is not broken, only wrapped at column 80",
       {name_of_length(70)},
       {prefix + name_of_length(70).substr(0, 58), name_of_length(70).substr(58) + "."}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    lay_out(c.names);
    EXPECT_EQ(room_list(), c.expected);
  }
}

TEST_F(ObjectList, BreaksTheAndLineWhenTheLastNameWouldPassColumn75AfterABreak) {
  // After a break the list goes on from column 1: 1 + 44 + 2 = 47, and a
  // last name of 24 gives 47 + 24 + 5 = 76, over the limit.
  const std::string n44 = name_of_length(44);
  lay_out({"a lamp", n44, name_of_length(24)});
  EXPECT_EQ(room_list(), (std::vector<std::string>{"Beside you there lies a lamp,", n44,
                                                   "and " + name_of_length(24) + "."}));
}

TEST_F(ObjectList, ListsInObjectOrderAndSkipsScenery) {
  lay_out({"a lamp", "a wall", "a rope", "a book"});
  game.g.s.obj(2, col::listed) = 0;      // scenery
  game.g.s.location(objects::book) = 8;  // elsewhere
  EXPECT_EQ(room_list(), std::vector<std::string>{"Beside you there lies a lamp and a book."});
}

TEST_F(ObjectList, InventoryCountsWhatIsCarried) {
  GameState& s = game.g.s;
  lay_out({"a lamp", "a rope", "a key"});
  inventory(game.g);
  EXPECT_EQ(game.output(), std::vector<std::string>{"You're carrying nothing."});
  EXPECT_EQ(s.carried_count, 0);

  s.location(objects::sharp_object) = loc::carried;
  inventory(game.g);
  EXPECT_EQ(game.output(), std::vector<std::string>{"You're carrying a rope."});

  s.location(objects::book) = loc::carried;
  s.location(objects::lamp) = loc::carried;
  inventory(game.g);
  EXPECT_EQ(game.output(), std::vector<std::string>{"You're carrying a lamp, a rope and a key."});
  EXPECT_EQ(s.carried_count, 3);
}

TEST_F(ObjectList, InventoryKeepsTheListWholeWhenACarriedObjectIsUnlisted) {
  // Carried objects are always listed in a sound game; should one not be,
  // the list must neither write " and " over "You're carrying" nor end
  // without its full stop.
  GameState& s = game.g.s;
  lay_out({"a lamp", "a rope", "a ghost"});
  for (int i = 1; i <= 3; ++i) s.location(i) = loc::carried;
  s.obj(1, col::listed) = 0;
  s.obj(3, col::listed) = 0;
  inventory(game.g);
  EXPECT_EQ(game.output(), std::vector<std::string>{"You're carrying a rope."});
  EXPECT_EQ(s.carried_count, 3);

  s.obj(2, col::listed) = 0;
  inventory(game.g);
  EXPECT_EQ(game.output(), std::vector<std::string>{"You're carrying nothing."});
}

}  // namespace
}  // namespace qv
