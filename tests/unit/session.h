// A game on a compiled world, driven command by command for handler tests:
// start-up runs to the first prompt, then each command is typed and its
// reply read off the screen model.
#pragma once

#include <string>
#include <vector>

#include "scripted_game.h"
#include "turn/program.h"
#include "turn/turn_loop.h"

namespace qv::test {

class Session {
 public:
  // Two Returns turn the introduction's pages.
  explicit Session(const std::string& world_dir, std::uint32_t seed = 1)
      : play_(world_dir, "\r\r", seed) {
    try {
      end_ = run(play_.g);
      ended_ = true;
    } catch (InputExhausted&) {
    }
  }

  Game& game() { return play_.g; }
  GameState& state() { return play_.g.s; }
  bool ended() const { return ended_; }

  // Types one line and returns the lines printed in reply, up to the next
  // prompt (or to the end of the program).
  std::vector<std::string> command(const std::string& line) {
    play_.output();  // a fresh screen: the command is echoed in row 2
    play_.type(line + "\n");
    try {
      turn_loop(play_.g);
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

  Screen& screen() { return play_.screen; }

 private:
  // Row 1 is the status line, row 2 the echoed command; the reply runs until
  // the blank line before the next prompt.
  std::vector<std::string> reply_rows() const {
    const Screen& screen = play_.screen;
    int last = screen_rows;
    while (last > 2 && screen.text_of_row(last).rfind(">", 0) != 0) --last;
    std::vector<std::string> rows;
    const int end = last > 3 ? last - 1 : screen_rows + 1;
    for (int r = 3; r < end; ++r) rows.push_back(screen.text_of_row(r));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }

  ScriptedGame play_;
  ProgramEnd end_;
  bool ended_ = false;
};

}  // namespace qv::test
