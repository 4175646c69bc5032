// How the world compiler reads prose against the vocabulary: words,
// plurals, phrases, and the report's guess at nouns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/prose_coverage.h"
#include "world/prose_words.h"
#include "world/vocabulary_report.h"

namespace qv::world {
namespace {

using Words = std::vector<std::string>;

// Hyphens and apostrophes stay only between letters: the lone "-" gives no word and "Two-" loses
// its hyphen.
TEST(WorldProse, WordsAreLowerCaseAndKeepInnerHyphensAndApostrophes) {
  EXPECT_EQ(prose_words({"A Bell-push, the butler's - \"HERE\".", "Two-"}),
            (Words{"a", "bell-push", "the", "butler's", "here", "two"}));
}

TEST(WorldProse, ANounWordMatchesItselfAndItsPlural) {
  struct Case {
    const char* word;
    const char* noun;
    bool same;
  };
  // The plurals cover added s and es, f turned to ves and y turned to ies. The last two rows show
  // that a shared beginning is not enough, whichever word is the longer.
  const std::vector<Case> cases = {
      {"window", "window", true},      {"windows", "window", true}, {"shelves", "shelf", true},
      {"boxes", "box", true},          {"bodies", "body", true},    {"win", "window", false},
      {"windowsill", "window", false},
  };
  for (const Case& c : cases) EXPECT_EQ(same_noun(c.word, c.noun), c.same) << c.word;
}

TEST(WorldProse, APhraseMustStandWholeAndInOrder) {
  const Words words = prose_words({"Two grand pianos and a notice board, well away."});
  EXPECT_TRUE(names_phrase(words, "grand piano"));
  EXPECT_TRUE(names_phrase(words, "board"));
  EXPECT_TRUE(names_phrase(words, "notice board"));
  EXPECT_FALSE(names_phrase(words, "board notice"));
  EXPECT_FALSE(names_phrase(words, "piano grand"));
  // Whole words are compared, so the "way" inside "away" does not count.
  EXPECT_FALSE(names_phrase(words, "way"));
}

TEST(WorldProse, LikelyNounsAreTheHeadsOfPhrasesAfterAnArticle) {
  const Words words =
      prose_words({"A stout wooden shelf runs along the wall, and a cobbled yard surrounded by "
                   "stables lies beyond the old gates."});
  // Each phrase gives its last word, so "stout" and "wooden" are passed over for "shelf".
  // "stables" has no article before it and is left out.
  EXPECT_EQ(likely_nouns(words), (Words{"shelf", "wall", "yard", "gates"}));
}

TEST(WorldProse, UnseenLinesAreThoseNoTranscriptShowsWhole) {
  WorldSource world;
  RoomSource room;
  room.description = {{"First line.", "Second line.", "", "Third line."}, {4, 5, 6, 7}, {"r", 3}};
  world.rooms.push_back(room);
  // Trailing blanks in a transcript do not matter, but "A Second line." is a different line and
  // does not show "Second line.". The empty line is never reported.
  const std::vector<UnseenLine> unseen =
      prose_coverage(world, {"First line.   ", "A Second line.", "Third line."}).unseen;
  ASSERT_EQ(unseen.size(), 1u);
  EXPECT_EQ(unseen[0].pos.line, 5);
  EXPECT_EQ(unseen[0].text, "Second line.");
}

TEST(WorldProse, AnExceptedTextIsSparedUntilItIsShownInFull) {
  WorldSource world;
  TextSource text;
  text.number = 9;
  text.text = {{"Never seen."}, {2}, {"t", 1}};
  world.texts.push_back(text);
  EXPECT_TRUE(prose_coverage(world, {}, {9}).unseen.empty());
  EXPECT_EQ(prose_coverage(world, {}).unseen.size(), 1u);
  // Once shown, an excepted text is named in excepted_shown, so a needless exception can be
  // noticed.
  EXPECT_EQ(prose_coverage(world, {"Never seen."}, {9}).excepted_shown, std::vector<int>{9});
}

}  // namespace
}  // namespace qv::world
