// The signals that end the game from outside (Ctrl-C, kill, a closed
// terminal). Their handlers only note the signal; the keyboard, waiting for
// a key, sees the note and ends the program the normal way, so the terminal
// is always restored outside any handler.
#pragma once

#include <signal.h>

#include <array>

namespace qv {

class InterruptSignals {
 public:
  // Installs the handlers (without SA_RESTART) and blocks the signals, so
  // they are taken only while waiting for a key. One at a time per process.
  InterruptSignals();
  // Puts back the handlers and the signal mask found.
  ~InterruptSignals();
  InterruptSignals(const InterruptSignals&) = delete;
  InterruptSignals& operator=(const InterruptSignals&) = delete;

  // The mask to wait under: the signals above let through.
  const sigset_t& wait_mask() const { return wait_mask_; }
  // The signal taken so far, or 0.
  int caught() const;

 private:
  static constexpr std::array<int, 3> handled{SIGINT, SIGTERM, SIGHUP};
  std::array<struct sigaction, handled.size()> previous_{};
  sigset_t previous_mask_{};
  sigset_t wait_mask_{};
};

}  // namespace qv
