// How every program meets the faults around it, set first thing in main,
// so that the game in either mode, the replay tool and the world compiler
// all end alike.
#pragma once

#include <signal.h>

#include <array>

namespace qv {

// The signals that end a program from outside: Ctrl-C, Ctrl-\, kill and a
// closed terminal.
inline constexpr std::array<int, 4> ending_signals{SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// The exit status of a program that a signal ended.
constexpr int status_of_signal(int signal_number) {
  return 128 + signal_number;
}

// A write past a file-size limit or into a pipe nobody reads fails and is
// reported like any failed write, rather than killing the program. An
// ending signal ends it at once with status_of_signal(), except while a
// HeldSignals lives; the terminal game puts handlers of its own over these
// for as long as it holds the terminal.
void set_fault_policy();

// Holds the ending signals back while it lives, so that a file being
// replaced is put in place or removed before the program can end. A signal
// that came meanwhile is taken when it goes.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t outside_{};
};

}  // namespace qv
