// The signals that end the game from outside (Ctrl-C, Ctrl-\, kill, a
// closed terminal). Their handlers only note the signal; the keyboard sees
// the note at its next wait for a key and ends the program the normal way,
// so the terminal is always restored outside any handler.
#pragma once

#include <signal.h>

#include <array>

#include "data/fault_policy.h"

namespace qv {

class InterruptSignals {
 public:
  // Installs the handlers (without SA_RESTART, so a system call that
  // waits is cut short) and lets the signals through, so they are noted
  // at any moment. Ignores SIGXFSZ, so a write past a file-size limit
  // fails with an error instead of killing the game. One at a time per
  // process.
  InterruptSignals();
  // Puts back the handlers and the signal mask found.
  ~InterruptSignals();
  InterruptSignals(const InterruptSignals&) = delete;
  InterruptSignals& operator=(const InterruptSignals&) = delete;

  // The mask to wait under, inside a HeldSignals (held between looking at
  // caught() and starting a wait, where a signal could otherwise slip past
  // unseen): the signals above let through.
  const sigset_t& wait_mask() const { return wait_mask_; }
  // The signal taken so far, or 0.
  int caught() const;

 private:
  static constexpr const std::array<int, 4>& handled = ending_signals;
  std::array<struct sigaction, handled.size()> previous_{};
  struct sigaction previous_file_size_ {};
  sigset_t previous_mask_{};
  sigset_t handled_set_{};
  sigset_t wait_mask_{};
};

}  // namespace qv
