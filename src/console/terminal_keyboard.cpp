#include "console/terminal_keyboard.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "console/escape_sequences.h"
#include "console/terminal_keys.h"

namespace qv {
namespace {

// Ready-but-empty reads in a row that mean the terminal has gone (end of
// file), not a key still being assembled.
constexpr int lost_terminal_reads = 3;

// Ctrl-C, which the terminal hands over as a key (see the presenter).
constexpr int interrupt_key = 3;

// The last code that is a byte of a sequence, not a key of ncurses' own.
constexpr int max_byte = 127;

// How long the bytes of one escape sequence may lie apart: ncurses has
// already waited for what it could match, so the rest is usually there.
constexpr timespec sequence_gap{0, 50'000'000};

}  // namespace

void TerminalKeyboard::end_by_signal(int signal_number) {
  throw KeyboardClosed{status_of_signal(signal_number)};
}

// Waits, with the interrupt signals let through, until standard input has
// something to read (true), or a signal arrives or the timeout passes
// (false); a null timeout waits for ever. Blocking here, not polling in a
// loop, keeps the game idle while the player thinks.
bool TerminalKeyboard::wait_for_input(const timespec* timeout) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = ppoll(&input, 1, timeout, &signals_.wait_mask());
  if (ready < 0) {
    if (errno == EINTR) return false;  // the caller looks at what it was
    throw std::system_error(errno, std::generic_category(), "waiting for a key");
  }
  if (ready == 0) return false;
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
    const HeldSignals hold;
    const int code = buffered_code();
    if (code != ERR) {
      empty_reads_ = 0;
      return code;
    }
    if (wait_for_input(nullptr) && ++empty_reads_ > lost_terminal_reads) end_by_signal(SIGHUP);
  }
}

// The next code if one comes within a sequence's gap, else ERR.
int TerminalKeyboard::code_soon() {
  const HeldSignals hold;
  const int code = buffered_code();
  if (code != ERR || !wait_for_input(&sequence_gap)) return code;
  return buffered_code();
}

// The rest of a sequence ncurses did not know, after its Escape: the key
// it stands for, or nothing when it goes unused. Bytes read past its end
// go back for the next keys; so does a key of ncurses' own after a part
// of one, while one straight after the Escape is Alt with that key.
std::optional<Key> TerminalKeyboard::escape_key() {
  std::string bytes(1, escape_byte);
  for (;;) {
    const EscapeRead read = read_escape(bytes);
    if (read.complete) {
      for (std::size_t i = bytes.size(); i > read.length; --i) {
        ungetch(static_cast<unsigned char>(bytes[i - 1]));
      }
      return read.key;
    }
    const int code = code_soon();
    if (code == ERR) return std::nullopt;  // cut short, or the Escape key alone
    if (code < 0 || code > max_byte) {
      if (code == KEY_RESIZE || bytes.size() > 1) ungetch(code);
      return std::nullopt;
    }
    bytes.push_back(static_cast<char>(code));
  }
}

void TerminalKeyboard::show() {
  if (paging_.scrolled()) {
    presenter_.present_page(paging_.page(presenter_.text_rows()));
  } else {
    presenter_.present(screen_);
  }
}

Key TerminalKeyboard::read_key() {
  for (;;) {
    // A signal taken while the game worked ends it before anything more
    // is shown.
    if (const int s = signals_.caught()) end_by_signal(s);
    show();
    const int code = next_code();
    if (code == KEY_RESIZE) {
      presenter_.resized();
      continue;
    }
    // While the notice is up the player cannot see the game: keys typed
    // meanwhile are dropped.
    if (presenter_.too_small()) continue;
    const std::optional<Key> key = code == escape_byte ? escape_key() : key_from_curses(code);
    // A key the game has no use for (Escape alone, a function key) still
    // counts as any other key for leaving the paging.
    if (!key) paging_.leave();
    if (key && !paging_.take(*key, presenter_.text_rows())) return *key;
  }
}

// The question is shown first: only keys typed before it can be seen go.
void TerminalKeyboard::discard_typeahead() {
  presenter_.present(screen_);
  for (;;) {
    const HeldSignals hold;
    const int code = buffered_code();
    if (code == ERR) return;
    if (code == KEY_RESIZE) presenter_.resized();
  }
}

}  // namespace qv
