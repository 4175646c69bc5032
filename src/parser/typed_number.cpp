#include "parser/typed_number.h"

namespace qv {
namespace {

// Far beyond any 16-bit number, yet safe to add to and to negate.
constexpr std::int64_t saturation = 1'000'000'000'000;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

TypedNumber read_typed_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  TypedNumber result;
  std::int64_t whole = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    const int d = text[i] - '0';
    if (d != 0) result.zero = false;
    whole = whole >= saturation ? saturation : whole * 10 + d;
  }

  // The fraction decides only the rounding: above a half rounds up, below
  // down, exactly a half to the even neighbour.
  int first = -1;
  bool rest_nonzero = false;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && is_digit(text[i]); ++i) {
      const int d = text[i] - '0';
      if (d != 0) result.zero = false;
      if (first < 0) {
        first = d;
      } else if (d != 0) {
        rest_nonzero = true;
      }
    }
  }
  const bool round_up = first > 5 || (first == 5 && (rest_nonzero || whole % 2 == 1));
  if (round_up && whole < saturation) ++whole;

  result.value = negative ? -whole : whole;
  return result;
}

}  // namespace qv
