#include "core/replies.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "world/reply_coverage.h"

namespace qv {
namespace {

TEST(Replies, FillTheirHolesInOrder) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> pieces;
    std::string filled;
  };
  const Case cases[] = {
      {"Taken.", {}, "Taken."},
      {"I don't see {} here.", {"a lamp"}, "I don't see a lamp here."},
      {"{}: {}", {"A lamp", "Taken."}, "A lamp: Taken."},
      {"I can't {} the {}.", {"eat", "anvil"}, "I can't eat the anvil."},
      {"{}{}", {"a", "b"}, "ab"},
      // A piece is never read for holes of its own.
      {"I don't understand \"{}\".", {"{}"}, "I don't understand \"{}\"."},
      {"Why {}?", {""}, "Why ?"},
  };
  for (const Case& c : cases) {
    std::string filled;
    switch (c.pieces.size()) {
      case 0:
        filled = replies::fill(c.text, {});
        break;
      case 1:
        filled = replies::fill(c.text, {c.pieces[0]});
        break;
      default:
        filled = replies::fill(c.text, {c.pieces[0], c.pieces[1]});
        break;
    }
    EXPECT_EQ(filled, c.filled) << c.text;
  }
  EXPECT_EQ(replies::text(replies::cannot_verb_noun, "eat", std::string("anvil")),
            "I can't eat the anvil.");
  static_assert(replies::holes_in("{}: {}") == 2 && replies::holes_in("Taken.") == 0);
}

// One wording for each case: two names with the same words would let the
// wordings drift apart again.
TEST(Replies, EveryWordingIsTheTablesOnlyCopy) {
  std::set<std::string_view> texts;
  std::set<std::string_view> names;
  for (const replies::Listed& r : replies::all) {
    EXPECT_TRUE(texts.insert(r.text).second) << r.name << ": " << r.text;
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
  }
  EXPECT_EQ(replies::taken.name, "taken");
  EXPECT_EQ(std::string_view(replies::taken), "Taken.");
}

TEST(ReplyCoverage, AReplyIsShownByALineHoldingItsPiecesInOrder) {
  struct Case {
    std::string_view text;
    std::string line;
    bool shown;
  };
  const Case cases[] = {
      {"Taken.", "Taken.", true},
      {"Taken.", "A lamp: Taken.", true},
      {"Taken.", "Taken", false},
      {"I don't see {} here.", "I don't see a silver key here.", true},
      {"I can't {} the {}.", "I can't eat the anvil.", true},
      {"I can't {} the {}.", "I can't eat anvil.", false},
      {"I can't {} the {}.", "the anvil. I can't eat", false},
      // Trailing blanks of a reply are never in a transcript's lines.
      {"Release ", "Release 1 / 241223", true},
      {"Do you wish? [B/R/Q] ", "Do you wish? [B/R/Q]", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(world::shows_reply(c.text, {"", "some other line", c.line}), c.shown)
        << c.text << " in " << c.line;
  }
}

TEST(ReplyCoverage, NamesUnseenRepliesAndExceptionsThatNoLongerHold) {
  const replies::Listed table[] = {{"taken", "Taken."},
                                   {"not_here", "I don't see {} here."},
                                   {"locked", "Locked."},
                                   {"never", "Never shown."}};
  const std::vector<std::string> lines = {"A lamp: Taken.", "Locked."};
  const world::ReplyCoverage coverage =
      world::reply_coverage(table, lines, {"locked", "never", "no_such_reply"});
  ASSERT_EQ(coverage.unseen.size(), 1u);
  EXPECT_EQ(coverage.unseen[0].name, "not_here");
  EXPECT_EQ(coverage.excepted_shown, std::vector<std::string>{"locked"});
  EXPECT_EQ(coverage.excepted_unknown, std::vector<std::string>{"no_such_reply"});
}

}  // namespace
}  // namespace qv
