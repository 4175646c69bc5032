// A game on a compiled world, driven command by command for handler tests:
// start-up runs to the first prompt, then each command is typed and its
// reply read off the screen model.
#pragma once

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "game/game.h"
#include "game/program.h"
#include "game/turn_loop.h"

namespace qv::test {

class Session {
 public:
  explicit Session(const std::string& world_dir, std::uint32_t seed = 1)
      : keys_("\r\r"), game_(screen_, keys_, seed, world_dir) {
    try {
      end_ = run(game_);
      ended_ = true;
    } catch (InputExhausted&) {
    }
  }

  Game& game() { return game_; }
  GameState& state() { return game_.s; }
  bool ended() const { return ended_; }

  // Types one line and returns the lines printed in reply, up to the next
  // prompt (or to the end of the program).
  std::vector<std::string> command(const std::string& line) {
    screen_.clear();
    keys_.append(line + "\n");
    try {
      turn_loop(game_);
    } catch (InputExhausted&) {
    } catch (ProgramEnd& end) {
      end_ = end;
      ended_ = true;
    }
    return reply_rows();
  }

  // The whole reply as one string, lines joined by "\n".
  std::string say(const std::string& line) {
    std::string text;
    for (const std::string& row : command(line)) text += row + "\n";
    return text;
  }

  Screen& screen() { return screen_; }

 private:
  // Row 1 is the status line, row 2 the echoed command; the reply runs until
  // the blank line before the next prompt.
  std::vector<std::string> reply_rows() const {
    int last = screen_rows;
    while (last > 2 && screen_.text_of_row(last).rfind(">", 0) != 0) --last;
    std::vector<std::string> rows;
    const int end = last > 3 ? last - 1 : screen_rows + 1;
    for (int r = 3; r < end; ++r) rows.push_back(screen_.text_of_row(r));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }

  Screen screen_;
  ScriptedKeyboard keys_;
  Game game_;
  ProgramEnd end_;
  bool ended_ = false;
};

}  // namespace qv::test
