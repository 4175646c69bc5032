// Reading a number the player typed: the dial's setting and the Number
// Imp's answers.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

struct TypedNumber {
  bool zero = true;        // the value read is 0 (or no number was there)
  std::int64_t value = 0;  // rounded to the nearest whole number, a half to
                           // the even neighbour; saturates far beyond 16 bits
};

// A decimal number at the start of `text`: leading blanks, an optional sign,
// digits, an optional fraction. Reading stops at the first character that
// cannot continue the number; text that begins with none reads as 0.
TypedNumber read_typed_number(std::string_view text);

}  // namespace qv
