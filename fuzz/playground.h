// A scratch copy of a compiled world for the harnesses that play a game.
// The world is the folder named by QV_FUZZ_WORLD in the environment, or
// the build's compiled shipped world. Its files are copied once per
// process into a scratch folder, where the game runs (it may write saved
// games there); tidy() removes what a run left behind, so every input
// plays the same world from the same start.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#ifndef QV_FUZZ_WORLD
#define QV_FUZZ_WORLD ""
#endif

namespace qv::fuzz {

[[noreturn]] inline void give_up(const std::string& why) {
  std::fprintf(stderr, "fuzz: %s\n", why.c_str());
  std::exit(2);
}

class Playground {
 public:
  Playground() {
    namespace fs = std::filesystem;
    const char* from_env = std::getenv("QV_FUZZ_WORLD");
    const fs::path world = from_env && *from_env ? from_env : QV_FUZZ_WORLD;
    if (world.empty() || !fs::exists(world / "Word.Fil")) {
      give_up("no compiled world in '" + world.string() +
              "' (set QV_FUZZ_WORLD to a folder holding Word.Fil)");
    }
    std::string pattern = (fs::temp_directory_path() / "qv-fuzz-game-XXXXXX").string();
    if (!mkdtemp(pattern.data())) give_up("cannot make a scratch folder");
    dir_ = pattern;
    for (const auto& entry : fs::directory_iterator(world)) {
      if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
      fs::copy_file(entry.path(), dir_ / entry.path().filename());
      world_files_.insert(entry.path().filename());
    }
  }
  ~Playground() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  Playground(const Playground&) = delete;
  Playground& operator=(const Playground&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

  // Removes whatever the last run wrote (saved games and their temporary
  // files), so no input sees another's saves.
  void tidy() const {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end;
         it.increment(ec)) {
      if (!world_files_.count(it->path().filename())) {
        std::error_code ignored;
        std::filesystem::remove_all(it->path(), ignored);
      }
    }
  }

 private:
  std::filesystem::path dir_;
  std::set<std::filesystem::path> world_files_;
};

}  // namespace qv::fuzz
