// The puzzles' barring rules as movement walks them: each move below is
// stopped by exactly the rule named for it, and an ordinary move by none.
#include "rules/barring.h"

#include <gtest/gtest.h>

#include <string>

#include "session.h"
#include "state/catalogue.h"

namespace qv {
namespace {

const std::string loop_world = std::string(QV_FIXTURE_WORLDS) + "/loop";

struct BarredCase {
  const char* rule;  // the rule that stops the move, or "" for none
  int here;
  int to;
  const char* word;
  Next comes_to;
};

// A fresh game: nothing carried, no magic word said, the lever not pulled.
const BarredCase cases[] = {
    {"the Number Imp", rooms::imp_room, rooms::transition_52, "s", Next::top},
    {"the panel's doorway", rooms::panel_room, rooms::guarded_doorway, "w", Next::death},
    {"the Balance", rooms::balance_approach, rooms::balance_a_first, "e", Next::top},
    {"the chasm", rooms::chasm_near, rooms::chasm_far, "e", Next::death},
    {"the witch", rooms::witch_room, rooms::witch_way, "n", Next::top},
    // The near misses: the same ways walked back, another word, another room.
    {"", rooms::transition_52, rooms::imp_room, "n", Next::top},
    {"", rooms::imp_room, rooms::beyond_imp, "n", Next::top},
    {"", rooms::guarded_doorway, rooms::panel_room, "e", Next::top},
    {"", rooms::balance_a_first, rooms::balance_approach, "w", Next::top},
    {"", rooms::chasm_far, rooms::chasm_near, "w", Next::top},
    {"", rooms::witch_way, rooms::witch_room, "s", Next::top},
    {"", rooms::transition_52, rooms::transition_41, "s", Next::top},
};

TEST(BarringRules, EachMoveIsStoppedByItsOwnRuleAlone) {
  for (const BarredCase& c : cases) {
    test::Session session{loop_world};
    session.state().current_room = static_cast<num>(c.here);
    const std::string word = c.word;
    for (const BarringRule& rule : barring_rules()) {
      const auto stopped = rule.bars(session.game(), TriedMove{c.here, c.to, word});
      const bool its_own = std::string(rule.name) == c.rule;
      EXPECT_EQ(stopped.has_value(), its_own) << rule.name << " on a move from " << c.here;
      if (its_own && stopped) {
        EXPECT_EQ(*stopped, c.comes_to) << rule.name;
      }
    }
  }
}

}  // namespace
}  // namespace qv
