#include "console/terminal_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace qv {
namespace {

// A signal is noted the moment it comes, whatever the game is doing, so
// that it is seen at the next wait for a key rather than held until then.
TEST(InterruptSignals, NoteEachSignalAtOnceOutsideAnyWait) {
  for (int s : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    const InterruptSignals signals;
    EXPECT_EQ(signals.caught(), 0);
    std::raise(s);
    EXPECT_EQ(signals.caught(), s) << "signal " << s;
  }
}

TEST(InterruptSignals, AHoldKeepsASignalBackUntilItEnds) {
  const InterruptSignals signals;
  {
    const HeldSignals hold;
    std::raise(SIGTERM);
    EXPECT_EQ(signals.caught(), 0);
  }
  EXPECT_EQ(signals.caught(), SIGTERM);
}

TEST(InterruptSignals, AFileSizeLimitIsAnErrorNotTheEnd) {
  const InterruptSignals signals;
  std::raise(SIGXFSZ);  // would end the test program without the handling
  EXPECT_EQ(signals.caught(), 0);
}

}  // namespace
}  // namespace qv
