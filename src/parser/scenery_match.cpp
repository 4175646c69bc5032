#include "parser/scenery_match.h"

#include <algorithm>

namespace qv {

const SceneryEntry* find_scenery(const WorldDetails& details, int room, std::string_view phrase) {
  for (const SceneryEntry& e : details.scenery) {
    if (e.room != room) continue;
    if (std::find(e.words.begin(), e.words.end(), phrase) != e.words.end()) return &e;
  }
  return nullptr;
}

}  // namespace qv
