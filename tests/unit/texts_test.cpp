/*
 * Tries runs_on() on pairs of lines, asking whether the second carries on a paragraph that the
 * first broke off only because the next word had no room. Each entry in the table at the end
 * becomes a test of its own, run through one shared body.
 */
#include "core/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

struct RunOnCase {
  const char* what;
  std::string line;
  std::string next;
  bool runs_on;
};

// GoogleTest finds this through the namespace of RunOnCase; without it a failing case would be
// shown as raw bytes.
void PrintTo(const RunOnCase& c, std::ostream* os) {
  *os << c.what;
}

class RunsOn : public testing::TestWithParam<RunOnCase> {};

TEST_P(RunsOn, WhenTheNextWordWouldNotHaveFitted) {
  const RunOnCase& c = GetParam();
  EXPECT_EQ(runs_on(c.line, c.next), c.runs_on);
}

// After 55 letters and a blank, "total" would end at column 61, one too far, while "four" would
// end at 60 and fit.
const std::string fifty_five(55, 'a');

INSTANTIATE_TEST_SUITE_P(
    Lines, RunsOn,
    testing::Values(
        RunOnCase{"the next word would have gone past column 60", fifty_five, "total loss", true},
        RunOnCase{"a four-letter word would have fitted", fifty_five, "four more", false},
        RunOnCase{"a full line", std::string(74, 'a'), "a", true},
        RunOnCase{"blanks at the end do not count", fifty_five + std::string(20, ' '), "total",
                  true},
        RunOnCase{"the next line's padding is not its word", fifty_five,
                  "total" + std::string(70, ' '), true},
        RunOnCase{"an indent begins a paragraph", std::string(74, 'a'), "  We regret", false},
        RunOnCase{"so does an item of a list", std::string(74, 'a'), "- A lamp is a fine thing",
                  false},
        RunOnCase{"a short line is meant", "The Old Rectory, Lower Quorvane.", "Dear Sir", false},
        RunOnCase{"a question before the Imp waits", "How many KITTENS were going to Quorvane?\"",
                  "(He waits for a number.)", false},
        RunOnCase{"nothing after", std::string(74, 'a'), "", false}));

}  // namespace
}  // namespace qv
