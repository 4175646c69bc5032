#include "rules/imp_number.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qv {
namespace {

struct NumberCase {
  const char* typed;
  int value;
};

// Names the case by what was typed.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << '"' << c.typed << '"';
}

class ImpNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ImpNumberTest, ReadsTheNumberTheTextBeginsWith) {
  EXPECT_EQ(imp_number(GetParam().typed), GetParam().value) << '"' << GetParam().typed << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ImpNumberTest,
    ::testing::Values(
        // Plain answers, leading zeros and blanks.
        NumberCase{"73", 73}, NumberCase{"0073", 73}, NumberCase{"  24", 24},
        NumberCase{"3120", 3120},
        // No number at all reads as 0.
        NumberCase{"", 0}, NumberCase{"l", 0}, NumberCase{"q", 0}, NumberCase{"s", 0},
        NumberCase{"-", 0}, NumberCase{".", 0}, NumberCase{"north", 0},
        // Read up to the first character that cannot continue the number.
        NumberCase{"12s", 12}, NumberCase{"4 5", 4}, NumberCase{"7l", 7}, NumberCase{"1e3", 1},
        // Signs and fractions, rounded half to even.
        NumberCase{"-5", -5}, NumberCase{"+8", 8}, NumberCase{"2.5", 2}, NumberCase{"3.5", 4},
        NumberCase{"2.51", 3}, NumberCase{"2.50001", 3}, NumberCase{"2.4999", 2},
        NumberCase{"-2.5", -2}, NumberCase{"-3.5", -4}, NumberCase{".5", 0}, NumberCase{"0.6", 1},
        NumberCase{"72.", 72},
        // Beyond 16 bits: held at the ends of the range, which no answer uses.
        NumberCase{"32767", 32767}, NumberCase{"32768", 32767}, NumberCase{"99999", 32767},
        NumberCase{"32767.5", 32767}, NumberCase{"-32768", -32768}, NumberCase{"-40000", -32768},
        NumberCase{"999999999999999999999999999999999999999999999999999999999999999999999999999",
                   32767}));

}  // namespace
}  // namespace qv
