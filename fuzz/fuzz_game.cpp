// Fuzzes the whole game: arbitrary key streams typed into a headless game on
// a compiled world, from start-up until the keys run out or the program
// ends. Any crash, sanitizer report, escaped exception or hang is a fault,
// and so is bookkeeping that no longer matches the object table: the
// carried totals and the holders' counts and loads must equal a recount.
//
// The world is the folder named by QV_FUZZ_WORLD in the environment, or the
// build's compiled shipped world. Its files are copied once per process
// into a scratch folder, where the game runs (it may write saved games
// there); files a run leaves behind are removed before the next, so every
// input plays the same world from the same start.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "console/keyboard.h"
#include "console/screen.h"
#include "core/game.h"
#include "state/game_state.h"
#include "transfer/containers.h"
#include "turn/program.h"

#ifndef QV_FUZZ_WORLD
#define QV_FUZZ_WORLD ""
#endif

namespace {

namespace fs = std::filesystem;

// Keeps each run quick: a few hundred commands at most.
constexpr std::size_t max_keys = 4096;

[[noreturn]] void give_up(const std::string& why) {
  std::fprintf(stderr, "fuzz_game: %s\n", why.c_str());
  std::exit(2);
}

// The scratch copy of the world, removed when the process ends.
class Playground {
 public:
  Playground() {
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
    fs::remove_all(dir_, ignored);
  }
  Playground(const Playground&) = delete;
  Playground& operator=(const Playground&) = delete;

  const fs::path& dir() const { return dir_; }

  // Removes whatever the last run wrote (saved games and their temporary
  // files), so no input sees another's saves.
  void tidy() const {
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
      if (!world_files_.count(it->path().filename())) {
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
      }
    }
  }

 private:
  fs::path dir_;
  std::set<fs::path> world_files_;
};

// Stops the run with the first total that differs from a recount.
void check_bookkeeping(const qv::GameState& s) {
  int count = 0, weight = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) != qv::loc::carried) continue;
    ++count;
    weight += s.obj(i, qv::col::weight);
  }
  auto compare = [](const char* what, int object, int kept, int recounted) {
    if (kept == recounted) return;
    std::fprintf(stderr, "fuzz_game: %s", what);
    if (object) std::fprintf(stderr, " of object %d", object);
    std::fprintf(stderr, " is %d, but a recount gives %d\n", kept, recounted);
    std::abort();
  };
  compare("carried_count", 0, s.carried_count, count);
  compare("carried_weight", 0, s.carried_weight, weight);
  compare("player_weight", 0, s.player_weight, weight + qv::player_own_weight);
  for (int h = 1; h <= s.vocab.object_count; ++h) {
    const int code = qv::holder_code(h);
    if (code == 0 || code == qv::loc::out_of_play) continue;  // 54 keeps its own tally
    compare("container_count", h, s.container_count[h], qv::count_at(s, code));
    compare("container_load", h, s.container_load[h], qv::load_at(s, code));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Playground playground;  // one per process, gone at exit
  const std::size_t used = std::min(size, max_keys);
  {
    qv::Screen screen;
    qv::ScriptedKeyboard keyboard(std::string(reinterpret_cast<const char*>(data), used));
    qv::Game g(screen, keyboard, 1, playground.dir());
    try {
      qv::run(g);
    } catch (const qv::InputExhausted&) {
      // The keys ran out while the game waited for one: the run ends here.
    }
    check_bookkeeping(g.s);
  }
  playground.tidy();
  return 0;
}
