#include "data/fault_policy.h"

#include <unistd.h>

namespace qv {
namespace {

// Nothing is half done outside a HeldSignals, and everything the player
// was shown has been flushed before each wait for input, so the program
// may end on the spot.
extern "C" void end_at_once(int signal_number) {
  _exit(status_of_signal(signal_number));
}

void set_handler(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(signal_number, &action, nullptr);
}

sigset_t ending_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : ending_signals) sigaddset(&set, s);
  return set;
}

}  // namespace

void set_fault_policy() {
  set_handler(SIGXFSZ, SIG_IGN);
  set_handler(SIGPIPE, SIG_IGN);
  for (int s : ending_signals) set_handler(s, end_at_once);
  // A mask inherited from the parent must not keep them out.
  const sigset_t set = ending_set();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

HeldSignals::HeldSignals() {
  const sigset_t set = ending_set();
  sigprocmask(SIG_BLOCK, &set, &outside_);
}

HeldSignals::~HeldSignals() {
  sigprocmask(SIG_SETMASK, &outside_, nullptr);
}

}  // namespace qv
