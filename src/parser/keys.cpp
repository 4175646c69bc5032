/*
 * Counts which of three keys have exactly the given location, so a key inside something else there
 * is not counted.
 */
#include "parser/keys.h"

#include "state/catalogue.h"

namespace qv {

KeysAt keys_at(const GameState& s, int location) {
  KeysAt keys{0, objects::generic_key};
  for (int key : {objects::strange_key, objects::gold_key, objects::silver_key}) {
    if (s.location(key) == location) {
      ++keys.count;
      keys.object = key;
    }
  }
  // The loop leaves the last key found, so several must be reset to the generic one.
  if (keys.count != 1) keys.object = objects::generic_key;
  return keys;
}

}  // namespace qv
