/*
 * Clamps the parsed number into num's range instead of letting it wrap.
 */
#include "rules/imp_number.h"

#include "parser/typed_number.h"

namespace qv {

num imp_number(std::string_view text) {
  return clamp_num(read_typed_number(text).value);
}

}  // namespace qv
