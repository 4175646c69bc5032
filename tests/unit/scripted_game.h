// A game on a scripted keyboard, fed step by step, with every row it shows
// collected: the rows that scroll away or are cleared, then the screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "core/game.h"

namespace qv::test {

class ScriptedGame {
 public:
  explicit ScriptedGame(const std::filesystem::path& dir, std::string keys = "",
                        std::uint32_t seed = 1)
      : keyboard(std::move(keys)), g(screen, keyboard, seed, dir) {
    collect_rows();
  }
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  // Keys for the handlers to read next (LF is Return).
  void type(const std::string& keys) { keyboard.append(keys); }

  // Every row shown since the last call, trailing blank rows left out;
  // then a fresh screen with the cursor at row 1, column 1.
  std::vector<std::string> output() {
    std::vector<std::string> lines = take_rows(screen_rows);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }

  // The output as one string, each line ended by "\n".
  std::string text() {
    std::string joined;
    for (const std::string& line : output()) joined += line + "\n";
    return joined;
  }

  Screen screen;
  ScriptedKeyboard keyboard;
  Game g;

 protected:
  // The rows gone since the last call, then rows 1..last_row of the
  // screen; then a fresh screen.
  std::vector<std::string> take_rows(int last_row) {
    std::vector<std::string> lines = std::move(gone_);
    gone_.clear();
    for (int r = 1; r <= last_row; ++r) lines.push_back(screen.text_of_row(r));
    screen.set_row_sink(nullptr);
    screen.clear();
    collect_rows();
    return lines;
  }

 private:
  void collect_rows() {
    screen.set_row_sink([this](const ScreenRow& row) { gone_.push_back(row_text(row)); });
  }

  std::vector<std::string> gone_;
};

}  // namespace qv::test
