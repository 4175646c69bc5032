/*
 * Raises a first letter from a to z; an empty name or any other start stays unchanged.
 */
#include "transfer/object_names.h"

#include "state/display_name.h"

namespace qv {

std::string capitalised_name(const GameState& s, int i) {
  std::string name = display_name(s, i);
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

}  // namespace qv
