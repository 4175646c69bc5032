// The commands the parser reads as others: into the opening is through it,
// onto the dais is dropping, and the stairs are walked.
#include "parser/halfway.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/command_route.h"
#include "parser_vocabulary.h"

namespace qv {
namespace {

using parser_test::fill_parser_state;
using parser_test::parser_words;

// The word "steps" is left out of this list, and the stairs test counts on that: with no way up or
// down, "climb stairs" finds object 90 while "climb steps" ends as an unknown noun.
WordFile halfway_words() {
  WordFile f = parser_words({{"lamp", objects::lamp},
                             {"piano", objects::piano},
                             {"all", objects::everything},
                             {"box", objects::knapsack},
                             {"chute", objects::opening},
                             {"dais", objects::dais},
                             {"stairs", 90}});
  // The two-word verb goes in first and plain "climb" last, so a search in list order meets "climb
  // up" before "climb".
  f.verbs.insert(f.verbs.begin(), {"climb up", verbs::climb});
  f.verbs.push_back({"climb", verbs::climb});
  return f;
}

struct Case {
  const char* command;
  Route route;
  int verb;
  int pattern;       // for Route::pattern
  const char* text;  // what the handler reads
  // The defaults are still compared on the pattern route: "put lamp down box" leaves both out and
  // so must give two empty phrases.
  const char* first = "";
  const char* second = "";
};

class Halfway : public ::testing::Test {
 protected:
  void SetUp() override {
    fill_parser_state(s, halfway_words());
    // The onto-the-dais cases need the dais here; their test later moves it to 3 to get the plain
    // put_on pattern back.
    s.location(objects::dais) = rooms::start;
  }
  // Routes one command on the fixture's state. Nothing is reset between calls, so exits, locations
  // and last_noun set by a test hold for its later checks.
  void check(const Case& k) {
    SCOPED_TRACE(k.command);
    s.command_text = k.command;
    const Command c = route_command(s);
    EXPECT_EQ(c.route, k.route);
    EXPECT_EQ(c.verb, k.verb);
    EXPECT_EQ(c.text, k.text);
    // Other routes leave the pattern and phrases uncompared; the 0 in their rows is a filler.
    if (c.route != Route::pattern) return;
    EXPECT_EQ(c.pattern, k.pattern);
    EXPECT_EQ(c.first_phrase, k.first);
    EXPECT_EQ(c.second_phrase, k.second);
  }
  GameState s;
};

// Both "put" and "drop" must come out as verbs::put with put_through. The text keeps the
// preposition typed but loses the article: "drop lamp into the chute" gives "lamp into chute".
TEST_F(Halfway, IntoOrDownTheOpeningIsThroughIt) {
  using namespace patterns;
  const Case cases[] = {
      {"put lamp in chute", Route::pattern, verbs::put, put_through, "lamp in chute", "lamp",
       "chute"},
      {"drop lamp into the chute", Route::pattern, verbs::put, put_through, "lamp into chute",
       "lamp", "chute"},
      {"drop lamp through chute", Route::pattern, verbs::put, put_through, "lamp through chute",
       "lamp", "chute"},
      {"put lamp down the chute", Route::pattern, verbs::put, put_through, "lamp down chute",
       "lamp", "chute"},
      {"drop all down chute", Route::pattern, verbs::put, put_through, "all down chute", "all",
       "chute"},
      // Anything but the opening keeps its own reading.
      {"put lamp in box", Route::pattern, verbs::put, put_in, "lamp in box", "lamp", "box"},
      {"drop lamp in box", Route::pattern, verbs::drop, other, "lamp in box", "lamp", "box"},
      {"put lamp down box", Route::pattern, verbs::put, other, "lamp down box"},
      {"drop lamp down", Route::several, verbs::drop, 0, "lamp down"},
      {"examine lamp in chute", Route::pattern, verbs::examine, other, "lamp in chute", "lamp",
       "chute"},
  };
  for (const Case& k : cases) check(k);
}

TEST_F(Halfway, OntoTheDaisHereIsDropping) {
  using namespace patterns;
  check({"put piano on dais", Route::verb, verbs::drop, 0, "piano"});
  check({"drop piano onto the dais", Route::verb, verbs::drop, 0, "piano"});
  check({"put all on dais", Route::verb, verbs::drop, 0, "all"});
  // With two things the route becomes several, and the "and" is gone from the text.
  check({"put piano and lamp on dais", Route::several, verbs::drop, 0, "piano lamp"});
  // Gives "it" something to stand for: the text handed on must hold "piano", not the pronoun.
  s.last_noun = "piano";
  check({"put it on dais", Route::verb, verbs::drop, 0, "piano"});
  s.location(objects::dais) = 3;
  check(
      {"put piano on dais", Route::pattern, verbs::put, put_on, "piano on dais", "piano", "dais"});
}

// A direction that is said wins over the exits, as long as one of the two is open: with up at 0
// and down at 6, "climb up stairs" still goes up. When none is said, up is taken if it is open,
// otherwise down.
TEST_F(Halfway, TheStairsAreWalkedTheWaySaidOrTheWayThereIs) {
  s.exits[directions::up] = 5;
  s.exits[directions::down] = 6;
  check({"climb stairs", Route::noun_free_verb, verbs::go, 0, "up"});
  check({"climb up the stairs", Route::noun_free_verb, verbs::go, 0, "up"});
  check({"climb down stairs", Route::noun_free_verb, verbs::go, 0, "down"});
  check({"go down the steps", Route::noun_free_verb, verbs::go, 0, "down"});
  check({"go up library ladder", Route::noun_free_verb, verbs::go, 0, "up"});
  s.exits[directions::up] = 0;
  check({"climb stairs", Route::noun_free_verb, verbs::go, 0, "down"});
  check({"climb up stairs", Route::noun_free_verb, verbs::go, 0, "up"});
  s.exits[directions::down] = 0;
  // With no way up or down, the stairs are an object, or scenery, as before.
  check({"climb stairs", Route::verb, verbs::climb, 0, "stairs"});
  check({"climb steps", Route::unknown_noun, verbs::climb, 0, "steps"});
  check({"take stairs", Route::verb, verbs::take, 0, "stairs"});
}

}  // namespace
}  // namespace qv
