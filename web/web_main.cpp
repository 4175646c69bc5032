// The game in a browser page: the same engine on the screen model, shown by
// the page's presenter, with keys from the page. A visit may carry on with
// the game the last one left. When a run ends the last screen stays and the
// page offers to play again.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "browser_keyboard.h"
#include "console/palette.h"
#include "console/screen.h"
#include "core/game.h"
#include "kept_game.h"
#include "page_events.h"
#include "play_folder.h"
#include "programs/game_options.h"
#include "turn/program.h"
#include "turn/startup.h"

// clang-format off
EM_JS(void, qv_report, (const char* message), {
  Module.quorvane.report(UTF8ToString(message));
});

// Saves the play folder to storage if anything in it changed.
EM_ASYNC_JS(void, qv_sync_saves, (), {
  await Module.quorvane.syncSaves();
});

// The page colours its cells from the same table as the terminal.
EM_JS(void, qv_set_palette, (const void* rgb, int count), {
  Module.quorvane.setPalette(HEAPU8.slice(rgb, rgb + 3 * count));
});

EM_ASYNC_JS(void, qv_wait_for_play_again, (int status), {
  await Module.quorvane.finished(status);
});
// clang-format on

namespace {

std::optional<std::uint32_t> seed_option(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) != "--seed") continue;
    if (const auto seed = qv::parse_seed(argv[i + 1])) return seed;
  }
  return std::nullopt;
}

// One run, from the start or from `saved_game`; nothing when that cannot
// be restored.
std::optional<int> play(std::uint32_t seed, const std::filesystem::path& saved_game) {
  qv::Screen screen;
  qv::PageEvents events;
  qv::BrowserKeyboard keyboard(screen, events);
  qv::Game g(screen, keyboard, seed, qv::world_folder, qv::play_folder);
  qv::KeptGame kept(g.s);
  g.out.add_listener(events);
  g.out.add_listener(keyboard);
  g.out.add_listener(kept);
  int status = 1;
  try {
    const qv::ProgramEnd end = qv::run(g, saved_game);
    if (!end.diagnostic.empty()) qv_report(end.diagnostic.c_str());
    status = end.status;
  } catch (const qv::SavedGameRefused& e) {
    qv_report((std::string("The game left last time cannot be carried on: ") + e.what()).c_str());
    return std::nullopt;
  } catch (const std::exception& e) {
    qv_report((std::string("internal error: ") + e.what()).c_str());
  }
  events.send();  // the end of the game, said after the last key
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::uint32_t> seed = seed_option(argc, argv);
  // This runtime starts with a umask of 0777, which would leave every save
  // unreadable to the game that wrote it.
  ::umask(022);
  static_assert(sizeof(qv::Rgb) == 3);
  qv_set_palette(qv::console_palette.data(), static_cast<int>(qv::console_palette.size()));
  try {
    qv::open_play_folder();
  } catch (const std::exception& e) {
    // The game then takes its own fatal path for the missing world files.
    qv_report((std::string("the play folder could not be set up: ") + e.what()).c_str());
  }
  std::filesystem::path carried_on = qv::kept_game_file();
  for (;;) {
    std::optional<int> status = play(seed.value_or(qv::clock_seed()), carried_on);
    if (!status) status = play(seed.value_or(qv::clock_seed()), {});
    carried_on.clear();
    qv_sync_saves();
    qv_wait_for_play_again(*status);
  }
}
