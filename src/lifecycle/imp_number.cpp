/*
 * Turns typed text into a game number, holding a value beyond num's range at the nearer limit
 * instead of letting it wrap.
 */
#include "lifecycle/imp_number.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "parser/typed_number.h"

namespace qv {

num imp_number(std::string_view text) {
  const std::int64_t value = read_typed_number(text).value;
  return static_cast<num>(std::clamp<std::int64_t>(value, std::numeric_limits<num>::min(),
                                                   std::numeric_limits<num>::max()));
}

}  // namespace qv
