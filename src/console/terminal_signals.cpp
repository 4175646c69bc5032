#include "console/terminal_signals.h"

#include <csignal>
#include <stdexcept>

namespace qv {
namespace {

// A signal handler can reach nothing else: this is the one flag it sets.
volatile std::sig_atomic_t caught_signal = 0;

extern "C" void note_signal(int signal_number) {
  caught_signal = signal_number;
}

// Whether some InterruptSignals holds the handlers now, as the process
// itself records it.
bool handlers_installed() {
  struct sigaction current {};
  sigaction(SIGINT, nullptr, &current);
  return current.sa_handler == note_signal;
}

}  // namespace

InterruptSignals::InterruptSignals() {
  if (handlers_installed()) throw std::logic_error("the interrupt handlers are already installed");
  caught_signal = 0;

  sigemptyset(&handled_set_);
  for (int s : handled) sigaddset(&handled_set_, s);

  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the wait for a key must be interrupted
  for (std::size_t i = 0; i < handled.size(); ++i) sigaction(handled[i], &action, &previous_[i]);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &previous_file_size_);

  // A mask inherited from the parent must not hold the signals back.
  sigprocmask(SIG_UNBLOCK, &handled_set_, &previous_mask_);
  sigprocmask(SIG_BLOCK, nullptr, &wait_mask_);
}

InterruptSignals::~InterruptSignals() {
  // A second Ctrl-C (or the hang-up that follows a closed window) may still
  // come: held back and then ignored, it is discarded, so it cannot kill the
  // program on its way out once the old handlers are back.
  sigprocmask(SIG_BLOCK, &handled_set_, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int s : handled) sigaction(s, &ignore, nullptr);
  for (std::size_t i = 0; i < handled.size(); ++i) sigaction(handled[i], &previous_[i], nullptr);
  sigaction(SIGXFSZ, &previous_file_size_, nullptr);
  sigprocmask(SIG_SETMASK, &previous_mask_, nullptr);
}

int InterruptSignals::caught() const {
  return caught_signal;
}

}  // namespace qv
