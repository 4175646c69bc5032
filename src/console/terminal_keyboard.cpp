#include "console/terminal_keyboard.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "console/terminal_keys.h"

namespace qv {
namespace {

// Ready-but-empty reads in a row that mean the terminal has gone (end of
// file), not a key still being assembled.
constexpr int lost_terminal_reads = 3;

// Ctrl-C, which the terminal hands over as a key (see the presenter).
constexpr int interrupt_key = 3;

}  // namespace

void TerminalKeyboard::end_by_signal(int signal_number) {
  throw KeyboardClosed{128 + signal_number};
}

// Waits, with the interrupt signals let through, until standard input has
// something to read (true) or a signal arrives (false). Blocking here, not
// polling in a loop, keeps the game idle while the player thinks.
bool TerminalKeyboard::wait_for_input() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = ppoll(&input, 1, nullptr, &signals_.wait_mask());
  if (ready < 0) {
    if (errno == EINTR) return false;  // the caller looks at what it was
    throw std::system_error(errno, std::generic_category(), "waiting for a key");
  }
  if ((input.revents & POLLIN) == 0) end_by_signal(SIGHUP);  // hung up or closed
  return true;
}

// What ncurses has buffered (ERR for nothing), once a signal or Ctrl-C
// taken so far has ended the game. The caller holds the signals back.
int TerminalKeyboard::buffered_code() {
  if (const int s = signals_.caught()) end_by_signal(s);
  const int code = getch();  // non-blocking
  if (code == interrupt_key) end_by_signal(SIGINT);
  return code;
}

// The next code from ncurses: what it has buffered, else the next that
// arrives. The signals are held back from the look at caught() until the
// wait lets them through, so none can arrive unseen in between.
int TerminalKeyboard::next_code() {
  for (;;) {
    const InterruptSignals::Hold hold(signals_);
    const int code = buffered_code();
    if (code != ERR) {
      empty_reads_ = 0;
      return code;
    }
    if (wait_for_input() && ++empty_reads_ > lost_terminal_reads) end_by_signal(SIGHUP);
  }
}

Key TerminalKeyboard::read_key() {
  for (;;) {
    // A signal taken while the game worked ends it before anything more
    // is shown.
    if (const int s = signals_.caught()) end_by_signal(s);
    presenter_.present(screen_);
    const int code = next_code();
    if (code == KEY_RESIZE) {
      presenter_.resized();
      continue;
    }
    // While the notice is up the player cannot see the game: keys typed
    // meanwhile are dropped.
    if (presenter_.too_small()) continue;
    if (const auto key = key_from_curses(code)) return *key;
  }
}

// The question is shown first: only keys typed before it can be seen go.
void TerminalKeyboard::discard_typeahead() {
  presenter_.present(screen_);
  for (;;) {
    const InterruptSignals::Hold hold(signals_);
    const int code = buffered_code();
    if (code == ERR) return;
    if (code == KEY_RESIZE) presenter_.resized();
  }
}

}  // namespace qv
