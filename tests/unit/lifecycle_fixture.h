// A game on the lifecycle fixture world, in a scratch copy of the world's
// folder (so saves land there and are removed afterwards), on a scripted
// keyboard fed step by step, with everything it prints collected.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "data/save_file.h"
#include "game/game.h"
#include "game/program.h"
#include "game/startup.h"

namespace qv::lifecycle_test {

inline std::filesystem::path fixture_world() {
  return std::filesystem::path(QV_FIXTURE_WORLDS) / "lifecycle";
}

class ScratchFolder {
 public:
  ScratchFolder() {
    static std::atomic<int> serial{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("qv-lifecycle-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + "-" +
             std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The saved part of a state as the file format writes it: two states with
// the same text are the same game.
inline std::string saved_text(const GameState& s) {
  std::ostringstream out;
  write_state(out, s);
  return out.str();
}

class LifecycleGame {
 public:
  explicit LifecycleGame(std::uint32_t seed = 1)
      : keyboard(""), g(screen, keyboard, seed, folder.path()) {
    for (const auto& entry : std::filesystem::directory_iterator(fixture_world())) {
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') {
        std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename());
      }
    }
    screen.set_row_sink([this](const ScreenRow& row) { gone_.push_back(row_text(row)); });
    prepare_new_game(g);
    g.out.text_colour();
  }

  // Keys for the handlers to read next (LF is Return).
  void type(const std::string& keys) { keyboard.append(keys); }

  // Every row printed since the last call, trailing blank rows left out;
  // then a fresh screen with the cursor at row 1, column 1.
  std::vector<std::string> output() {
    std::vector<std::string> lines = gone_;
    for (int r = 1; r <= screen_rows; ++r) lines.push_back(screen.text_of_row(r));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    screen.set_row_sink(nullptr);
    screen.clear();
    screen.set_row_sink([this](const ScreenRow& row) { gone_.push_back(row_text(row)); });
    gone_.clear();
    return lines;
  }

  // The output as one string, lines joined by "\n".
  std::string text() {
    std::string joined;
    for (const std::string& line : output()) joined += line + "\n";
    return joined;
  }

  const std::filesystem::path& dir() const { return folder.path(); }

  ScratchFolder folder;
  Screen screen;
  ScriptedKeyboard keyboard;
  Game g;

 private:
  std::vector<std::string> gone_;
};

// Runs `step` and returns how the program ended; fails the test when it did
// not end.
template <typename Step>
ProgramEnd expect_program_end(Step step) {
  try {
    step();
  } catch (ProgramEnd& end) {
    return end;
  }
  ADD_FAILURE() << "the program did not end";
  return {};
}

}  // namespace qv::lifecycle_test
