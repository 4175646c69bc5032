// Fuzzes the whole game: arbitrary key streams typed into a headless game on
// a compiled world, from start-up until the keys run out or the program
// ends. Any crash, sanitizer report, escaped exception or hang is a fault,
// and so is bookkeeping that no longer matches the object table: the
// carried totals and the holders' counts and loads must equal a recount.
// The world is a Playground's (playground.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "core/game.h"
#include "playground.h"
#include "state/game_state.h"
#include "transfer/containers.h"
#include "turn/program.h"

namespace {

// Keeps each run quick: a few hundred commands at most.
constexpr std::size_t max_keys = 4096;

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
  static const qv::fuzz::Playground playground;  // one per process, gone at exit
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
