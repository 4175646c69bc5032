/*
 * Upper-cases a copy of the name; an empty name or one not starting with a-z is unchanged.
 */
#include "transfer/object_names.h"

namespace qv {

std::string capitalised_name(const GameState& s, int i) {
  std::string name = s.object_name[i];
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

}  // namespace qv
