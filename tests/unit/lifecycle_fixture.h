// A game on the lifecycle fixture world, in a scratch copy of the world's
// folder (so saves land there and are removed afterwards), on a scripted
// keyboard fed step by step, with everything it prints collected.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lifecycle/state_file.h"
#include "scratch_folder.h"
#include "scripted_game.h"
#include "turn/program.h"
#include "turn/startup.h"

namespace qv::lifecycle_test {

using test::file_text;
using test::write_file;

inline std::filesystem::path fixture_world() {
  return std::filesystem::path(QV_FIXTURE_WORLDS) / "lifecycle";
}

// The saved part of a state as the file format writes it: two states with
// the same text are the same game.
inline std::string saved_text(const GameState& s) {
  return state_file_text(s);
}

// The scratch folder comes first: the game is built on it.
class LifecycleGame : private test::ScratchFolder, public test::ScriptedGame {
 public:
  explicit LifecycleGame(std::uint32_t seed = 1) : ScriptedGame(path(), "", seed) {
    for (const auto& entry : std::filesystem::directory_iterator(fixture_world())) {
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') {
        std::filesystem::copy_file(entry.path(), path() / entry.path().filename());
      }
    }
    prepare_new_game(g);
    g.out.text_colour();
  }

  const std::filesystem::path& dir() const { return path(); }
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
