/*
 * Feeds whole lines to the command splitter and compares the pieces it cuts off with the expected
 * ones. The cutting tests share one helper that repeats the turn loop's two steps on a GameState:
 * tidy and cut command_text, then take the pending rest as the next command. The remaining tests
 * call the filler-word and "it" replacements directly on a plain string and a bare Command.
 */
#include "parser/command_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Cuts a whole line into the commands the turn loop would run, in order.
std::vector<std::string> commands_of(const std::string& line) {
  GameState s;
  s.command_text = line;
  std::vector<std::string> commands;
  // A hundred passes is far more than the longest line here needs, so a cut that stops using up
  // the line fails the test instead of hanging it.
  for (int pass = 0; pass < 100; ++pass) {
    tidy_and_cut(s);
    commands.push_back(s.command_text);
    if (!take_pending_command(s)) return commands;
  }
  ADD_FAILURE() << "the line never ran out: " << line;
  return commands;
}

struct SplitCase {
  std::string line;
  std::vector<std::string> commands;
};

TEST(CommandSplit, CutsALineIntoCommandsLeftToRight) {
  // The word "then" cuts only with a space on both sides: "n then then then s" loses its first and
  // third "then", and the middle one becomes a command.
  const SplitCase cases[] = {
      {"take lamp", {"take lamp"}},
      {"take lamp. n", {"take lamp", "n"}},
      {"open door then n. e", {"open door", "n", "e"}},
      {"take lamp   then  n", {"take lamp", "n"}},
      {"take lamp. then n", {"take lamp", "then n"}},
      {"a. b then c", {"a", "b", "c"}},
      {"go then", {"go then"}},
      {"n then then then s", {"n", "then", "s"}},
      {"take lamp .n", {"take lamp", "n"}},
      {"take    the     lamp   ", {"take the lamp"}},
      // Empty commands: a full stop at either end, a trailing " then ".
      {".n", {"", "n"}},
      {"take lamp.", {"take lamp", ""}},
      {".n.", {"", "n", ""}},
      {"n then ", {"n", ""}},
      {"...", {"", ""}},
      {". . . n", {"", "n"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(commands_of(c.line), c.commands) << c.line;
}

TEST(CommandSplit, RepeatedThenAndFullStopsOnALongLineEndWithoutLosingCommands) {
  std::string line;
  for (int i = 0; i < 12; ++i) line += "n then ";
  const auto commands = commands_of(line);
  ASSERT_EQ(commands.size(), 13u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(commands[i], "n");
  EXPECT_EQ(commands.back(), "");

  // A run of full stops collapses, so 75 of them give the same two empty commands as "...".
  EXPECT_EQ(commands_of(std::string(75, '.')).size(), 2u);
  EXPECT_EQ(commands_of(std::string(75, ' ')), std::vector<std::string>{""});
}

TEST(CommandSplit, RemovesFillerWordsOnlyBetweenWords) {
  const std::pair<std::string, std::string> cases[] = {
      {"take the lamp", "take lamp"},
      {"take the the lamp", "take lamp"},
      {"take lamp and key", "take lamp key"},
      {"take the lamp and the key", "take lamp key"},
      {"take the and the lamp", "take lamp"},
      {"the lamp", "the lamp"},
      {"take lamp and", "take lamp and"},
      {"take theatre and andirons", "take theatre andirons"},
      {"take lamp the", "take lamp the"},
  };
  for (const auto& [in, out] : cases) {
    std::string text = in;
    remove_filler_words(text);
    EXPECT_EQ(text, out) << in;
  }
}

TEST(CommandSplit, ItStandsForTheLastNounOnceOneWasNamed) {
  Command c;
  c.text = "it";
  replace_it(c, "");
  EXPECT_EQ(c.text, "it");
  EXPECT_EQ(c.noun_text, "it");

  // Only text is replaced; noun_text still holds the word as typed.
  replace_it(c, "lamp");
  EXPECT_EQ(c.text, "lamp");
  EXPECT_EQ(c.noun_text, "it");

  c.text = "it lamp";
  replace_it(c, "lamp");
  EXPECT_EQ(c.text, "it lamp");
}

}  // namespace
}  // namespace qv
