#include "parser/keys.h"

#include "state/catalogue.h"

namespace qv {

void count_keys(GameState& s, int location) {
  s.keys_found = 0;
  for (int key : {objects::strange_key, objects::gold_key, objects::silver_key}) {
    if (s.location(key) == location) {
      ++s.keys_found;
      s.object_number = static_cast<num>(key);
    }
  }
  if (s.keys_found > 1) s.object_number = objects::generic_key;
}

}  // namespace qv
