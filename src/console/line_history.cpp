/*
 * Checks a new line against the newest only, so older duplicates stay.
 */
#include "console/line_history.h"

namespace qv {

void LineHistory::add(const std::string& line) {
  if (!lines_.empty() && lines_.back() == line) return;
  lines_.push_back(line);
  if (lines_.size() > capacity) lines_.pop_front();
}

}  // namespace qv
