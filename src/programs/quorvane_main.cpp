// The game in a real terminal. It takes no arguments and plays with the
// data files of the current directory.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "console/screen.h"
#include "console/terminal_keyboard.h"
#include "console/terminal_presenter.h"
#include "console/terminal_signals.h"
#include "core/game.h"
#include "turn/program.h"

namespace {

std::uint32_t clock_seed() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

// Plays one game. The terminal is given back before this returns or throws.
qv::ProgramEnd play() {
  qv::InterruptSignals signals;  // first, so ncurses leaves these signals to us
  qv::TerminalPresenter terminal;
  qv::Screen screen;
  qv::TerminalKeyboard keyboard(screen, terminal, signals);
  qv::Game g(screen, keyboard, clock_seed());
  qv::ProgramEnd end = qv::run(g);
  terminal.restore();
  return end;
}

void report(const std::string& message) {
  const std::string prefix = "quorvane: ";
  const std::string line = message.starts_with(prefix) ? message : prefix + message;
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

int main(int argc, char**) {
  if (argc > 1) {
    std::fputs(
        "usage: quorvane\n  (no options: the game plays with the data files in the "
        "current directory)\n",
        stderr);
    return 2;
  }
  try {
    const qv::ProgramEnd end = play();
    if (!end.diagnostic.empty()) report(end.diagnostic);
    return end.status;
  } catch (const qv::TerminalUnavailable& e) {
    report(e.what());
  } catch (const std::exception& e) {
    report(std::string("internal error: ") + e.what());
  } catch (...) {
    report("internal error");
  }
  return 1;
}
