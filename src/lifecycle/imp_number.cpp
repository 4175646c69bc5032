#include "lifecycle/imp_number.h"

#include <cstdint>
#include <limits>

namespace qv {
namespace {

constexpr std::int64_t cap = 1'000'000;  // far beyond 16 bits, far below overflow

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Half to even: decides from the fraction's digits whether the whole part
// goes up by one.
bool rounds_up(std::string_view fraction, std::int64_t whole) {
  if (fraction.empty() || fraction[0] < '5') return false;
  if (fraction[0] > '5') return true;
  for (char c : fraction.substr(1)) {
    if (c != '0') return true;
  }
  return whole % 2 == 1;
}

}  // namespace

num imp_number(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;

  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  std::int64_t whole = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    whole = whole * 10 + (text[i] - '0');
    if (whole > cap) whole = cap;
  }
  std::string_view fraction;
  if (i < text.size() && text[i] == '.') {
    const std::size_t start = ++i;
    while (i < text.size() && is_digit(text[i])) ++i;
    fraction = text.substr(start, i - start);
  }
  if (rounds_up(fraction, whole)) ++whole;

  const std::int64_t value = negative ? -whole : whole;
  constexpr std::int64_t low = std::numeric_limits<num>::min();
  constexpr std::int64_t high = std::numeric_limits<num>::max();
  if (value < low) return static_cast<num>(low);
  if (value > high) return static_cast<num>(high);
  return static_cast<num>(value);
}

}  // namespace qv
