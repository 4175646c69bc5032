/*
 * Compares the phrase with each entry's words exactly, in index order, so where two entries of a
 * room share a word the lower index wins.
 */
#include "parser/scenery_match.h"

#include <algorithm>

namespace qv {

std::optional<WorldDetails::Scenery> find_scenery(const WorldDetails& details, int room,
                                                  std::string_view phrase) {
  for (std::size_t k = 0; k < details.scenery_count(); ++k) {
    const WorldDetails::Scenery e = details.scenery(k);
    if (e.room != room) continue;
    if (std::find(e.words.begin(), e.words.end(), phrase) != e.words.end()) return e;
  }
  return std::nullopt;
}

}  // namespace qv
