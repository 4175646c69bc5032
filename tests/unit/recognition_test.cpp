#include "parser/recognition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "parser/command_route.h"
#include "parser/keys.h"
#include "parser/meta_list.h"
#include "parser_vocabulary.h"

namespace qv {
namespace {

using parser_test::fill_parser_state;
using parser_test::key_ring;
using parser_test::parser_words;

// What recognising one typed command (already tidied and cut) must give.
struct Expect {
  std::string command;
  Route route;
  int verb = 0;
  // Not compared when a preposition is expected, since the nouns then sit in the two phrases; the
  // tables hold 0 there.
  int object = 0;
  int prep = 0;
  int pattern = 0;          // checked for Route::pattern
  // Articles and "and" are gone from this text. After an exclusion it holds just the excluded
  // objects, while noun_text keeps the whole phrase: "take all but lamp" leaves "lamp" here and
  // "all but lamp" there.
  std::string rest;         // the text left for the handler
  std::string noun_text;    // the noun phrase as typed
  std::string first = "";   // the first phrase, with a preposition
  std::string second = "";  // the second phrase, with a preposition
  // Left at -1, the flag isn't compared.
  int exact = -1;           // 1 when the noun word is the whole phrase
};

// The framework builds a fresh fixture for each test, so no last noun or key location passes from
// one test to another.
class Recognition : public ::testing::Test {
 protected:
  void SetUp() override { fill_parser_state(s); }

  // Compares in stages and returns as soon as the route has no more fields to check: first route
  // and verb, then the remaining text, the noun phrase, the preposition parts and last the object.
  // A new route needs its place in this chain, or it's held to the object and no-preposition
  // checks at the end. The command is returned so that a test can look at more.
  Command check(const Expect& e) {
    s.command_text = e.command;
    const Command c = route_command(s);
    // The tables share these lines, so without the trace a failure would not tell which command
    // caused it.
    SCOPED_TRACE("command \"" + e.command + "\"");
    EXPECT_EQ(s.command_text, e.command);  // the typed command stays as it was
    EXPECT_EQ(c.route, e.route);
    EXPECT_EQ(c.verb, e.verb);
    if (c.route == Route::single_word || c.route == Route::ignore) return c;
    if (c.route == Route::unknown_verb || c.route == Route::verb_alone) return c;
    EXPECT_EQ(c.text, e.rest);
    if (c.route == Route::missing_noun) return c;
    EXPECT_EQ(c.noun_text, e.noun_text);
    if (c.route == Route::pattern) {
      EXPECT_EQ(c.prep, e.prep);
      EXPECT_EQ(c.pattern, e.pattern);
      // Pattern 13 is also reached without a preposition, as in "examine lampshade"; there are no
      // two phrases to compare then.
      if (e.prep != 0) {
        EXPECT_EQ(c.first_phrase, e.first);
        EXPECT_EQ(c.second_phrase, e.second);
      }
    }
    // An exclusion names what to leave out, so no single object is checked.
    if (c.route == Route::all_but) return c;
    if (c.route != Route::pattern || e.prep == 0) {
      EXPECT_FALSE(c.has_prep);
      EXPECT_EQ(c.object, e.object);
    }
    if (e.exact >= 0) {
      EXPECT_EQ(c.exact, e.exact == 1);
    }
    return c;
  }

  GameState s;
};

TEST_F(Recognition, VerbsNounsAndTheirSynonyms) {
  // The numbers are verb, object, preposition and pattern, followed by the remaining text, the
  // noun phrase, the two phrases and the exact flag. The first row thus reads verb 1, object 1, no
  // preposition, no pattern, and "lamp" as an exact noun.
  const Expect cases[] = {
      {"take lamp", Route::verb, 1, 1, 0, 0, "lamp", "lamp", "", "", 1},
      {"get the lamp", Route::verb, 1, 1, 0, 0, "lamp", "lamp", "", "", 1},
      {"take the the lamp", Route::verb, 1, 1, 0, 0, "lamp", "lamp", "", "", 1},
      {"pick up lamp", Route::verb, 1, 1, 0, 0, "lamp", "lamp", "", "", 1},
      {"examine box", Route::verb, 4, 17, 0, 0, "box", "box", "", "", 1},
      {"take all", Route::verb, 1, 5, 0, 0, "all", "all", "", "", 1},
      {"take everything", Route::verb, 1, 5, 0, 0, "everything", "everything", "", "", 1},
      // "key ring" is listed after "key", so it wins with an exact match.
      {"examine key ring", Route::verb, 4, key_ring, 0, 0, "key ring", "key ring", "", "", 1},
  };
  for (const Expect& e : cases) check(e);
}

TEST_F(Recognition, PrefixesAndListsOfObjects) {
  // For lists the object is the noun the phrase begins with: "lamp and rope" becomes "lamp rope"
  // and gives 1, the lamp, with exact false because text follows the noun word.
  const Expect cases[] = {
      // A phrase that only begins with a noun word: several objects for take
      // and drop, "put that another way" (pattern 13) for the rest.
      {"take lampshade", Route::several, 1, 1, 0, 0, "lampshade", "lampshade", "", "", 0},
      {"examine lampshade", Route::pattern, 4, 1, 0, 13, "lampshade", "lampshade"},
      {"take lamp and rope", Route::several, 1, 1, 0, 0, "lamp rope", "lamp rope", "", "", 0},
      {"drop the lamp and the box", Route::several, 2, 1, 0, 0, "lamp box", "lamp box", "", "", 0},
      {"open lamp rope", Route::pattern, 11, 1, 0, 13, "lamp rope", "lamp rope"},
      // "all but" with nothing after it is no exclusion: it begins with "all".
      {"take all but", Route::several, 1, 5, 0, 0, "all but", "all but", "", "", 0},
      {"take all but lamp", Route::all_but, 1, 0, 0, 0, "lamp", "all but lamp"},
      {"take all except lamp and rope", Route::all_but, 1, 0, 0, 0, "lamp rope",
       "all except lamp rope"},
      {"drop everything but box", Route::all_but, 2, 0, 0, 0, "box", "everything but box"},
      // Each prefix is tried once, in its turn.
      {"drop all but everything but box", Route::all_but, 2, 0, 0, 0, "box",
       "all but everything but box"},
      {"drop everything except all but box", Route::all_but, 2, 0, 0, 0, "all but box",
       "everything except all but box"},
      // Only take and drop know exclusions.
      {"examine all but lamp", Route::pattern, 4, 5, 0, 13, "all but lamp", "all but lamp"},
  };
  for (const Expect& e : cases) check(e);
}

TEST_F(Recognition, PrepositionsAndTheirTableOrder) {
  // When several prepositions occur, the one latest in the table wins, not the first in the
  // sentence. "lamp in to box" contains 1 and 9; 9 wins and cuts the phrase into "lamp in" and
  // "box", and as verb 3 has no pattern with 9 the result is 13. Different words may share a
  // number: "in" and "into" are 1, "with" and "using" are 4, "under" and "below" are 7.
  const Expect cases[] = {
      {"put lamp in box", Route::pattern, 3, 0, 1, 1, "lamp in box", "lamp in box", "lamp", "box"},
      {"put the lamp into the box", Route::pattern, 3, 0, 1, 1, "lamp into box", "lamp into box",
       "lamp", "box"},
      {"put lamp on table", Route::pattern, 3, 0, 2, 2, "lamp on table", "lamp on table", "lamp",
       "table"},
      // " to " also occurs, and comes later in the table.
      {"put lamp in to box", Route::pattern, 3, 0, 9, 13, "lamp in to box", "lamp in to box",
       "lamp in", "box"},
      {"put lamp on to table", Route::pattern, 3, 0, 9, 13, "lamp on to table", "lamp on to table",
       "lamp on", "table"},
      // " under " comes later than " from under ".
      {"take lamp from under table", Route::pattern, 1, 0, 7, 13, "lamp from under table",
       "lamp from under table", "lamp from", "table"},
      {"take lamp from below table", Route::pattern, 1, 0, 7, 13, "lamp from below table",
       "lamp from below table", "lamp from", "table"},
      {"take lamp from inside box", Route::pattern, 1, 0, 3, 4, "lamp from inside box",
       "lamp from inside box", "lamp", "box"},
      {"take lamp out of box", Route::pattern, 1, 0, 3, 4, "lamp out of box", "lamp out of box",
       "lamp", "box"},
      {"take all from box", Route::pattern, 1, 0, 3, 4, "all from box", "all from box", "all",
       "box"},
      {"put lamp under table", Route::pattern, 3, 0, 7, 3, "lamp under table", "lamp under table",
       "lamp", "table"},
      {"put lamp through door", Route::pattern, 3, 0, 10, 12, "lamp through door",
       "lamp through door", "lamp", "door"},
      {"go lamp to door", Route::pattern, 33, 0, 9, 8, "lamp to door", "lamp to door", "lamp",
       "door"},
      // "to" opens the phrase here, so it is no preposition: the go handler
      // gets the phrase.
      {"go to the door", Route::noun_free_verb, 33, 0, 0, 0, "to door", "to door"},
      {"turn dial to 55", Route::pattern, 9, 0, 9, 11, "dial to 55", "dial to 55", "dial", "55"},
      {"unlock door with key", Route::pattern, 32, 0, 4, 10, "door with key", "door with key",
       "door", "key"},
      {"unlock door using gold", Route::pattern, 32, 0, 4, 10, "door using gold", "door using gold",
       "door", "gold"},
      {"ask lamp about rope", Route::pattern, 19, 0, 8, 6, "lamp about rope", "lamp about rope",
       "lamp", "rope"},
      {"examine lamp with rope", Route::pattern, 4, 0, 4, 13, "lamp with rope", "lamp with rope",
       "lamp", "rope"},
      // A preposition at either end of the phrase has no blank on one side.
      {"put in box", Route::unknown_noun, 3, 0, 0, 0, "in box", "in box"},
      {"put lamp in", Route::pattern, 3, 1, 0, 13, "lamp in", "lamp in"},
  };
  for (const Expect& e : cases) check(e);
}

TEST_F(Recognition, APrepositionlessCommandClearsTheLastOne) {
  // Leaves preposition 1 behind in the same GameState, which the next command must not inherit.
  check(
      {"put lamp in box", Route::pattern, 3, 0, 1, 1, "lamp in box", "lamp in box", "lamp", "box"});
  // For this route check looks at has_prep but not at the number, so the number is compared on the
  // returned command.
  EXPECT_EQ(check({"examine lamp", Route::verb, 4, 1, 0, 0, "lamp", "lamp", "", "", 1}).prep, 0);
}

TEST_F(Recognition, ItUnknownWordsAndVerbsAlone) {
  // These run before any noun has been recognised, so "it" has nothing to stand for. One character
  // after the verb word is skipped as if it were the blank: "look underneath" loses "n" and leaves
  // "eath", and "look underx" loses "x" and leaves nothing. The second gives a missing noun, the
  // first an unknown one.
  const Expect before_naming[] = {
      {"take it", Route::unknown_noun, 1, 0, 0, 0, "it", "it"},
      {"xyzzy lamp", Route::unknown_verb, 0, 0, 0, 0, "", ""},
      {"take sofa", Route::unknown_noun, 1, 0, 0, 0, "sofa", "sofa"},
      {"blorp blorp blorp", Route::unknown_verb, 0, 0, 0, 0, "", ""},
      {"go north", Route::noun_free_verb, 33, 0, 0, 0, "north", "north"},
      {"say brazbor", Route::noun_free_verb, 34, 0, 0, 0, "brazbor", "brazbor"},
      {"look under", Route::verb_alone, 22, 0, 0, 0, "", ""},
      {"pick up", Route::verb_alone, 1, 0, 0, 0, "", ""},
      // A verb word and one stray character leave no noun phrase.
      {"take ", Route::missing_noun, 1, 0, 0, 0, "", ""},
      {"look underx", Route::missing_noun, 22, 0, 0, 0, "", ""},
      // A verb word that only begins the first word: the rest is the noun.
      {"look underneath", Route::unknown_noun, 22, 0, 0, 0, "eath", "eath"},
      {"lamp", Route::single_word, 0, 0, 0, 0, "", ""},
      {"takes", Route::single_word, 0, 0, 0, 0, "", ""},
      {"", Route::ignore, 0, 0, 0, 0, "", ""},
  };
  for (const Expect& e : before_naming) check(e);
  // Unknown nouns such as "sofa", and "lamp" typed without a verb, must not become what "it"
  // means.
  EXPECT_EQ(s.last_noun, "");
  // The word that was not understood isn't among the fields check compares, so it is tested here.
  s.command_text = "xyzzy lamp";
  EXPECT_EQ(route_command(s).verb_text, "xyzzy");

  check({"take lamp", Route::verb, 1, 1, 0, 0, "lamp", "lamp", "", "", 1});
  EXPECT_EQ(s.last_noun, "lamp");
  // "it" is replaced by the last noun in the remaining text, while noun_text keeps the word as
  // typed.
  check({"examine it", Route::verb, 4, 1, 0, 0, "lamp", "it", "", "", 1});
  // Several objects leave the last noun as it was.
  check({"take box rope", Route::several, 1, 17, 0, 0, "box rope", "box rope", "", "", 0});
  EXPECT_EQ(s.last_noun, "lamp");
}

// The word "key" first gives the generic key, 49, and is then narrowed to a real key by where the
// keys lie. Take looks in the room, drop among the things carried, and examine in both places.
TEST_F(Recognition, TheKeyWordStandsForTheOneKeyAtHand) {
  // Captures the state by reference, so each call moves the two keys for the checks that follow
  // it.
  auto place = [&](int silver, int gold) {
    s.location(objects::silver_key) = static_cast<num>(silver);
    s.location(objects::gold_key) = static_cast<num>(gold);
  };
  const int here = s.current_room;
  const int carried = loc::carried;
  const int away = parser_test::nowhere;

  // One key in each place: examine finds two and has to ask which, while take sees just the silver
  // key, 46, and drop just the gold one, 47.
  place(here, carried);
  check({"examine key", Route::which_key, 4, 47, 0, 0, "key", "key"});
  EXPECT_EQ(keys_at(s, here).count + keys_at(s, carried).count, 2);
  check({"take key", Route::verb, 1, 46, 0, 0, "key", "key"});
  check({"drop key", Route::verb, 2, 47, 0, 0, "key", "key"});

  // Only the gold key is within reach. Examine settles on it, but take finds none in the room and
  // stays with the generic 49.
  place(away, carried);
  check({"examine key", Route::verb, 4, 47, 0, 0, "key", "key"});
  check({"take key", Route::verb, 1, 49, 0, 0, "key", "key"});

  // With two keys in the room neither verb can settle on one. Examine asks which key, whereas take
  // goes on as an ordinary verb with the generic 49.
  place(here, here);
  check({"take key", Route::verb, 1, 49, 0, 0, "key", "key"});
  EXPECT_EQ(keys_at(s, here).count, 2);
  check({"examine key", Route::which_key, 4, 49, 0, 0, "key", "key"});

  // No key at hand is no reason to ask: examine keeps the generic key. A key called by its own
  // word is recognised wherever it lies, so "silver" still gives 46.
  place(away, away);
  check({"examine key", Route::verb, 4, 49, 0, 0, "key", "key"});
  EXPECT_EQ(keys_at(s, here).count + keys_at(s, carried).count, 0);
  check({"examine silver", Route::verb, 4, 46, 0, 0, "silver", "silver"});
}

TEST(KeyCount, CountsOnlyKeysLyingDirectlyThere) {
  GameState s;
  // Moves these keys away from location 0, the place counted below.
  for (int key : {46, 47, 48}) s.location(key) = parser_test::nowhere;
  // A key inside the knapsack counts for neither the place nor the player until it is taken out.
  s.location(objects::strange_key) = loc::in_knapsack;
  KeysAt keys = keys_at(s, 0);
  EXPECT_EQ(keys.count, 0);
  // The result names a real key only when the count is exactly one; with none, or with two as at
  // the end, it's the generic key.
  EXPECT_EQ(keys.object, objects::generic_key);
  s.location(objects::strange_key) = 0;
  keys = keys_at(s, 0);
  EXPECT_EQ(keys.count, 1);
  EXPECT_EQ(keys.object, objects::strange_key);
  s.location(objects::silver_key) = 0;
  keys = keys_at(s, 0);
  EXPECT_EQ(keys.count, 2);
  EXPECT_EQ(keys.object, objects::generic_key);
}

TEST(NounOrder, TheLastNounWordThePhraseBeginsWithWins) {
  GameState s;
  // The reverse of the default order. "key ring" matches first and completely, then "key" matches
  // as a beginning and replaces the object.
  fill_parser_state(s, parser_words({{"key ring", key_ring}, {"key", objects::generic_key}}));
  Command c;
  c.text = "key ring";
  find_noun(s.vocab, c);
  EXPECT_EQ(c.object, objects::generic_key);
  // The shorter word "key" isn't the whole phrase, yet the flag keeps the value "key ring" gave
  // it. Object and flag can therefore come from different nouns.
  EXPECT_TRUE(c.exact);  // stays true once set
}

// Only the words of a phrase's first byte are tried, yet the answer is
// that of every word in table order: the last noun word the phrase begins
// with, exact once any of them is the whole phrase; an empty word begins
// nothing.
TEST(NounOrder, WordsSharingAFirstByteKeepTheirTableOrder) {
  GameState s;
  fill_parser_state(s, parser_words({{"key", 60},
                                     {"key ring", 61},
                                     {"", 62},
                                     {"k", 63},
                                     {"lamp", 64},
                                     {"\xe9toile", 65},
                                     {"key", 66},
                                     {"lantern", 68}}));
  struct Case {
    std::string phrase;
    int object;
    bool exact;
  };
  const Case cases[] = {{"key ring", 66, true},  {"key", 66, true},  {"kettle", 63, false},
                        {"k", 63, true},         {"lamp", 64, true}, {"lantern oil", 68, false},
                        {"\xe9toile", 65, true}, {"", 0, false},     {" key", 0, false},
                        {"zebra", 0, false},     {"\xe9", 0, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE("phrase \"" + k.phrase + "\"");
    Command c;
    c.text = k.phrase;
    find_noun(s.vocab, c);
    EXPECT_EQ(c.object, k.object);
    EXPECT_EQ(c.exact, k.exact);
    EXPECT_EQ(phrase_object(s.vocab, k.phrase), k.object);
  }
}

TEST(SingleWords, BareVerbsAndBareNouns) {
  GameState s;
  fill_parser_state(s);
  const Vocabulary& v = s.vocab;
  EXPECT_TRUE(is_bare_verb(v, "take"));
  // A bare verb may be any piece of the joined verb words, so "ake" passes; only text found
  // nowhere in them, or empty text, fails.
  EXPECT_TRUE(is_bare_verb(v, "ake"));
  EXPECT_TRUE(is_bare_verb(v, "takeget"));  // straddles two verb words
  EXPECT_TRUE(is_bare_verb(v, "look under"));
  EXPECT_FALSE(is_bare_verb(v, "lamp"));
  EXPECT_FALSE(is_bare_verb(v, ""));
  // Nouns are held to more than verbs: the text has to start and end where a noun word does, so
  // "amp" and "lam" both fail.
  EXPECT_TRUE(is_bare_noun(v, "lamp"));
  EXPECT_TRUE(is_bare_noun(v, "box"));
  EXPECT_FALSE(is_bare_noun(v, "amp"));
  EXPECT_FALSE(is_bare_noun(v, "lam"));
  EXPECT_FALSE(is_bare_noun(v, "ring"));  // "key ring" is one word of two
  EXPECT_FALSE(is_bare_noun(v, ""));
  // Digits at either end have no capital to mark them.
  EXPECT_FALSE(is_bare_noun(v, "01"));
  EXPECT_FALSE(is_bare_noun(v, "1l"));
  EXPECT_FALSE(is_bare_noun(v, "lamp0"));
  EXPECT_FALSE(is_bare_noun(v, "p0"));
}

TEST(MetaList, NumbersOfWordsAbbreviationsAndInnerPieces) {
  const std::string list = std::string(meta_verbs);
  // An abbreviation that begins two words goes to the one with the smaller number: "res" is
  // restore, 7, not restart, 13, and "ver" is verbose, 15, not version, 19. "sto" begins stop but
  // also lies inside restore, which comes before it, and gives nothing.
  const std::pair<std::string, int> cases[] = {
      {"again", 1},
      {"inventory", 2},
      {"inv", 2},
      {"look", 3},
      {"wait", 4},
      {"score", 5},
      {"sco", 5},
      {"save", 6},
      {"restore", 7},
      {"res", 7},
      {"quit", 8},
      {"stop", 8},
      {"end", 8},
      {"help", 9},
      {"sleep", 10},
      {"swear", 11},
      {"damn", 11},
      {"blast", 11},
      {"jump", 12},
      {"restart", 13},
      {"color", 14},
      {"verbose", 15},
      {"ver", 15},
      {"brief", 16},
      {"superbrief", 17},
      {"author", 18},
      {"version", 19},
      {"games", 20},
      {"delete", 21},
      // One character into a list word: that word's own number.
      {"uit", 8},
      {"gain", 1},
      {"wear", 11},
      {"erbose", 15},
      {"nventory", 2},
      {"elete", 21},
      // Other inner pieces, digits and the start of the list: nothing.
      {"ore", 0},
      {"sto", 0},
      {"st", 0},
      {"01", 0},
      {"1a", 0},
      {"01again", 0},
      {"08stop", 0},
      {"8stop", 0},
      {"xyzzy", 0},
      {"", 0},
      {"againx", 0},
      {"quit08", 8},
  };
  for (const auto& [word, n] : cases) EXPECT_EQ(meta_command_number(list, word), n) << word;
}

// A word found past the list's first two characters is a meta word even
// when it names no number ("ore" lies inside "score"): it is then silent,
// where a word the list does not hold goes on to the other tests.
TEST(MetaList, AMetaWordWithoutANumberIsStillHeld) {
  const std::string list = std::string(meta_verbs);
  const std::pair<std::string, std::optional<int>> cases[] = {
      {"again", 1},       {"uit", 8},           {"ore", 0},
      {"sto", 0},         {"8stop", 0},         {"xyzzy", std::nullopt},
      {"", std::nullopt}, {"01", std::nullopt}, {"1a", std::nullopt},
  };
  for (const auto& [word, entry] : cases) EXPECT_EQ(meta_entry(list, word), entry) << word;
}

TEST(Patterns, EveryRowOfTheTableAndTheRest) {
  // The arguments are the verb and the preposition number. Each pair in the table has a pattern of
  // its own, from 1 to 12; a pair that isn't there gives 13, and so does preposition 0, which
  // means none.
  EXPECT_EQ(choose_pattern(3, 1), 1);
  EXPECT_EQ(choose_pattern(3, 2), 2);
  EXPECT_EQ(choose_pattern(3, 7), 3);
  EXPECT_EQ(choose_pattern(1, 3), 4);
  EXPECT_EQ(choose_pattern(7, 4), 5);
  EXPECT_EQ(choose_pattern(19, 8), 6);
  EXPECT_EQ(choose_pattern(15, 4), 7);
  EXPECT_EQ(choose_pattern(33, 9), 8);
  EXPECT_EQ(choose_pattern(31, 4), 9);
  EXPECT_EQ(choose_pattern(32, 4), 10);
  EXPECT_EQ(choose_pattern(9, 9), 11);
  EXPECT_EQ(choose_pattern(3, 10), 12);
  EXPECT_EQ(choose_pattern(1, 1), 13);
  EXPECT_EQ(choose_pattern(4, 0), 13);
}

}  // namespace
}  // namespace qv
