// The world compiler's rules for words and strings, as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/scramble.h"
#include "world/catalogue_check.h"
#include "world/structure_check.h"
#include "world/vocabulary.h"
#include "world/yaml_fields.h"

namespace qv::world {
namespace {

using Words = std::vector<std::string>;
using Findings = std::vector<VocabularyFinding>;
constexpr auto twice = WordFinding::listed_twice;
constexpr auto hidden = WordFinding::hidden_verb;
constexpr auto begins = WordFinding::noun_begins;
constexpr auto contains = WordFinding::noun_contains;

// In an expected finding the first number is the index of the word at fault and the second that of
// the word it clashes with, both counted from 0 in words.
struct VocabularyCase {
  const char* what;
  Words words;
  Findings expected;
};

// Order decides here: a word is hidden when an earlier one is its prefix. For "p", "pu", "push"
// the last is blamed on index 0, not 1, as the first hider is enough.
TEST(WorldVocabulary, VerbWordsHiddenBehindAnEarlierPrefix) {
  const std::vector<VocabularyCase> cases = {
      {"longer word first is fine", {"look at", "look"}, {}},
      {"shorter word first hides the longer", {"look", "look at"}, {{hidden, 1, 0}}},
      {"a prefix need not end at a blank", {"go", "gold"}, {{hidden, 1, 0}}},
      {"a one-letter verb hides every word it starts", {"x", "examine", "xray"}, {{hidden, 2, 0}}},
      {"only the first hider is named", {"p", "pu", "push"}, {{hidden, 1, 0}, {hidden, 2, 0}}},
      {"the same word twice", {"take", "get", "take"}, {{twice, 2, 0}}},
      {"unrelated words", {"take", "drop", "put", "pull"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(verb_findings(c.words), c.expected) << c.what;
}

// A noun that begins with another is a fault in both orders, and the finding always puts the
// longer word first: {begins, 0, 1} when "key ring" leads. A noun holding another further in is a
// fault only when the shorter one comes earlier.
TEST(WorldVocabulary, NounWordsThatTheTwoLookupsCannotBothFind) {
  const std::vector<VocabularyCase> cases = {
      {"a longer noun after the word it begins with", {"key", "key ring"}, {{begins, 1, 0}}},
      // The other order is wrong too: the single phrase "key ring" ends on
      // the later "key".
      {"a longer noun before the word it begins with", {"key ring", "key"}, {{begins, 0, 1}}},
      {"a noun holding an earlier one", {"key", "gold key"}, {{contains, 1, 0}}},
      {"a noun holding a later one is fine", {"gold key", "key"}, {}},
      {"a word inside another word counts", {"pot", "teapot"}, {{contains, 1, 0}}},
      {"the same word twice", {"lamp", "key", "lamp"}, {{twice, 2, 0}}},
      {"unrelated words", {"lamp", "rope", "all", "everything"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noun_findings(c.words), c.expected) << c.what;
}

TEST(WorldVocabulary, TwoWordsOfOneObjectMayBeginOneAnother) {
  // "red button" and "red" both name the red button: a single phrase finds
  // it by either, but a list still needs the longer word first.
  EXPECT_EQ(noun_findings({"red button", "red"}, {32, 32}), Findings{});
  // The second list gives each word's object. With one object for both, the beginning is no longer
  // a fault in itself, but the shorter word first still is, reported as contains.
  EXPECT_EQ(noun_findings({"red", "red button"}, {32, 32}), (Findings{{contains, 1, 0}}));
  // With two objects the clash is back, since "red button" and "red" now mean different things.
  EXPECT_EQ(noun_findings({"red button", "red"}, {32, 33}), (Findings{{begins, 0, 1}}));
}

TEST(WorldVocabulary, WordsNoCommandCanMatch) {
  struct Case {
    const char* word;
    bool untypable;
    bool lost;
  };
  const std::vector<Case> cases = {
      {"take", false, false},
      {"pick up", false, false},
      {"x", false, false},
      {"Take", true, false},
      {" take", true, false},
      {"take ", true, false},
      {"pick  up", true, false},
      {"", true, false},
      {"caf\xC3\xA9", true, false},
      {"the lamp", false, true},
      {"cup and saucer", false, true},
      {"st. george", false, true},
      {"now then go", false, true},
      {"the", false, false},
      {"theatre ticket", false, false},
  };
  // Both functions return a reason, empty when the word is fine. The second is asked only about
  // words that can be typed, so the lost value of an untypable row is not read. "the" alone and
  // "theatre ticket" show that a small word is dropped only as a whole word beside others.
  for (const auto& c : cases) {
    EXPECT_EQ(!untypable_word(c.word).empty(), c.untypable) << '"' << c.word << '"';
    if (!c.untypable) {
      EXPECT_EQ(!word_lost_in_tidying(c.word).empty(), c.lost) << '"' << c.word << '"';
    }
  }
}

TEST(WorldStrings, RefusesAScrambledQuoteOrLineBreakNamingTheCharacter) {
  // XOR undoes itself, so the stored character XORed with the key gives the plain one that
  // scrambles into it. The cast to unsigned char avoids sign extension before the XOR.
  const auto plain_for = [](char stored) {
    return std::string(1, static_cast<char>(static_cast<unsigned char>(stored) ^ scramble_key));
  };
  struct Case {
    std::string plain;
    const char* fault;  // a fragment of the reason, or "" for none
  };
  const std::vector<Case> cases = {
      {"a lamp", ""},
      {"take" + plain_for('"'), "would hold a double quote"},
      {plain_for('\n') + "x", "would hold a line break"},
      {"xy" + plain_for('\r'), "would hold a line break"},
  };
  for (const auto& c : cases) {
    const std::string fault = scrambled_word_fault(c.plain);
    // An empty fragment needs its own branch: find("") succeeds on every string, so the other
    // check would pass whatever the fault.
    if (*c.fault == 0) {
      EXPECT_EQ(fault, "") << quote(c.plain);
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << quote(c.plain) << ": " << fault;
    }
  }
  // Positions count from 1, so the character after the four letters of "take" is at 5.
  EXPECT_NE(scrambled_word_fault("take" + plain_for('"')).find("at position 5"), std::string::npos);
}

TEST(WorldStrings, EveryPrintableWordSurvivesScrambling) {
  std::string all;
  // Runs over printable ASCII, blank to tilde, in one string, so a single character that scrambled
  // into a quote or line break would fail the test.
  for (int c = 0x20; c <= 0x7E; ++c) all += static_cast<char>(c);
  EXPECT_EQ(scrambled_word_fault(all), "");
}

TEST(WorldStrings, PrintableAsciiOnly) {
  EXPECT_EQ(unprintable_fault("Plain text, with \"quotes\" and ~tildes~."), "");
  EXPECT_NE(unprintable_fault("tab\there").find("a tab at position 4"), std::string::npos);
  // The accented letter is two bytes in UTF-8, and the first of them is the one named.
  EXPECT_NE(unprintable_fault("caf\xC3\xA9").find("the byte 0xC3 at position 4"),
            std::string::npos);
  // The length is given because a string made from the literal alone would end at the nul.
  EXPECT_NE(unprintable_fault(std::string("nul\0", 4)).find("0x00"), std::string::npos);
}

TEST(WorldText, LinesLoseTrailingBlanksAndTrailingEmptyLines) {
  // Leading blanks and inner empty lines are kept, as they are part of the layout.
  EXPECT_EQ(split_text_lines("one  \n\n  two\n\n\n"), (Words{"one", "", "  two"}));
  // An empty text has no lines at all, not one empty line.
  EXPECT_EQ(split_text_lines(""), Words{});
  EXPECT_EQ(split_text_lines("crlf\r\nends\r\n"), (Words{"crlf", "ends"}));
}

TEST(WorldText, PlacesEachLineOfABlockOnItsSourceLine) {
  SourceFile file;
  file.name = "rooms.yaml";
  file.lines = {"  - number: 2",     "    description: |", "      First line.", "",
                "        Indented.", "      Last line.",   "    exits: {n: 3}"};
  const Words lines = {"First line.", "", "  Indented.", "Last line."};
  EXPECT_EQ(place_text_lines(lines, file, 2, true), (std::vector<int>{3, 4, 5, 6}));
  // A quoted or plain scalar: every line on the scalar's own line.
  EXPECT_EQ(place_text_lines({"a", "b"}, file, 2, false), (std::vector<int>{2, 2}));
}

TEST(WorldText, NumberRanges) {
  EXPECT_EQ(number_ranges({}), "");
  EXPECT_EQ(number_ranges({7}), "7");
  // Two neighbours stay a plain list; a run becomes "to" from three numbers on, as 10, 11, 12 does
  // below.
  EXPECT_EQ(number_ranges({56, 57}), "56, 57");
  EXPECT_EQ(number_ranges({1, 2, 3, 4, 8, 10, 11, 12}), "1 to 4, 8, 10 to 12");
}

}  // namespace
}  // namespace qv::world
