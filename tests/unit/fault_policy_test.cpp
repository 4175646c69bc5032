#include "data/fault_policy.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace qv {
namespace {

// Runs `body` in a child process under the fault policy and gives how it
// ended: its exit status, or -1 when a signal killed it.
template <typename Body>
int exit_status_of(Body body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    set_fault_policy();
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FaultPolicy, AnEndingSignalIsAnExitWithItsStatus) {
  for (int s : ending_signals) {
    EXPECT_EQ(exit_status_of([s] { std::raise(s); }), 128 + s) << "signal " << s;
  }
}

// What the program was finishing when the signal came (a save's rename)
// is done first; then it ends.
TEST(FaultPolicy, HeldSignalsLetTheWorkInHandFinish) {
  int finished[2];
  ASSERT_EQ(::pipe(finished), 0);
  const int status = exit_status_of([&] {
    {
      const HeldSignals hold;
      std::raise(SIGTERM);
      (void)!::write(finished[1], "x", 1);
    }
    (void)!::write(finished[1], "y", 1);  // never: the signal comes first
  });
  ::close(finished[1]);
  char got[2] = {};
  EXPECT_EQ(::read(finished[0], got, sizeof got), 1);
  EXPECT_EQ(got[0], 'x');
  ::close(finished[0]);
  EXPECT_EQ(status, 128 + SIGTERM);
}

TEST(FaultPolicy, AClosedPipeAndAFileSizeLimitAreWriteErrors) {
  const int status = exit_status_of([] {
    int gone[2];
    if (::pipe(gone) != 0) ::_exit(10);
    ::close(gone[0]);
    const bool pipe_refused = ::write(gone[1], "x", 1) < 0 && errno == EPIPE;
    std::raise(SIGXFSZ);
    ::_exit(pipe_refused ? 0 : 11);
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace qv
