// Runs a test's body as a player would meet it: as root (as CI runs the
// suite), in a child process that has given up root for the user
// "nobody", so a permission test checks the refusal instead of skipping
// it; otherwise in place. The child's failures are printed as usual and
// fail the test.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace qv::test {

template <typename Body>
void as_unprivileged_user(Body body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr) << "no user \"nobody\" to run the test as";
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "cannot fork";
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0) {
      std::perror("giving up root");
      ::_exit(2);
    }
    try {
      body();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "exception as user \"nobody\": " << e.what();
    } catch (...) {
      ADD_FAILURE() << "unknown exception as user \"nobody\"";
    }
    std::fflush(nullptr);
    // Straight out: the parent's test, not the child's copy, ends the run.
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the test failed as user \"nobody\" (wait status " << status << ")";
}

}  // namespace qv::test
