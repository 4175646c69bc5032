// What a short game on the lifecycle fixture says, as the events every
// front end reads: the introduction, a save question, a move, a death and
// its question, a new start, the Number Imp's question and the ending.
#include "console/output_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "lifecycle_fixture.h"
#include "scratch_folder.h"
#include "turn/program.h"

namespace qv {
namespace {

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Every event but the text itself, which is kept only to name what each
// prompt asks: the line it stands on, or the line above when it stands
// alone.
class Recorder : public OutputListener {
 public:
  std::vector<std::string> events;

  void text(std::string_view s, ColourRole) override { line_ += s; }
  void line_end() override { end_line(); }
  void paragraph_end() override { end_line(); }
  void prompt(PromptKind kind) override {
    const std::string asked = trimmed(line_);
    events.push_back(std::string(prompt_kind_name(kind)) + ": " +
                     (asked.empty() ? last_line_ : asked));
  }
  void typed(std::string_view shown) override {
    events.push_back("typed " + std::string(shown));
    line_.clear();
  }
  void page_turned() override { events.push_back("page turned"); }
  void status(const StatusReport& s) override {
    events.push_back("status " + std::string(s.room) + ", " + std::to_string(s.score) + ", " +
                     std::to_string(s.moves));
  }
  void score(int score, int max_score, int moves) override {
    events.push_back("score " + std::to_string(score) + " of " + std::to_string(max_score) +
                     " in " + std::to_string(moves));
  }
  void clear(bool below_status) override {
    events.push_back(below_status ? "clear below status" : "clear");
    line_.clear();
  }
  void game_over(int score, int max_score) override {
    events.push_back("game over " + std::to_string(score) + " of " + std::to_string(max_score));
  }
  void bell() override { events.push_back("bell"); }

 private:
  void end_line() {
    if (!trimmed(line_).empty()) last_line_ = trimmed(line_);
    line_.clear();
  }
  std::string line_;
  std::string last_line_;
};

class LifecycleCopy : public test::ScratchFolder {
 public:
  LifecycleCopy() {
    for (const auto& entry : std::filesystem::directory_iterator(lifecycle_test::fixture_world())) {
      if (entry.is_regular_file()) {
        std::filesystem::copy_file(entry.path(), path() / entry.path().filename());
      }
    }
  }
};

TEST(OutputEvents, AShortGameSaysWhatItAsksAndShowsAsEvents) {
  LifecycleCopy world;
  Screen screen;
  ScriptedKeyboard keys(
      "\r\r"           // the introduction's two pages
      "save\nlobby\n"  // a save question
      "n\njump\n"      // a move, and a death
      "xb"             // the death question, asked twice
      "s\ns\n496\n"    // to the Number Imp, and his answer
      "take rug\nput rug on altar\n"
      "\rk");  // the winning pages
  Game g(screen, keys, 1, world.path());
  Recorder recorder;
  g.out.add_listener(recorder);
  const ProgramEnd end = run(g);
  EXPECT_EQ(end.status, 0);

  const std::vector<std::string> expected = {
      "hit_return: Hit RETURN.",
      "page turned",
      "hit_return: Hit RETURN to begin.",
      "clear below status",
      "status The Lobby of Second Chances, 0, 0",
      "command: >",
      "typed SAVE",
      "save_name: Enter save name >",
      "typed LOBBY",
      "status The Lobby of Second Chances, 0, 1",
      "command: >",
      "typed N",
      "status A Windy Ledge, 0, 2",
      "command: >",
      "typed JUMP",
      "score 0 of 500 in 3",
      "single_key: Do you wish to Begin again Restore or Quit? [B/R/Q]",
      "single_key: Do you wish to Begin again Restore or Quit? [B/R/Q]",
      "clear below status",
      "status The Lobby of Second Chances, 0, 0",
      "command: >",
      "typed S",
      "status Outside the Counting House, 0, 1",
      "command: >",
      "typed S",
      "status The Counting House, 0, 2",
      "number: >",
      "typed 496",
      "status The Counting House, 0, 3",
      "command: >",
      "typed TAKE RUG",
      "status The Counting House, 0, 4",
      "command: >",
      "typed PUT RUG ON ALTAR",
      "hit_return: Hit [RETURN]",
      "page turned",
      "any_key: Hit any key to finish",
      "game over 0 of 500",
      "clear",
  };
  EXPECT_EQ(recorder.events, expected);
}

}  // namespace
}  // namespace qv
