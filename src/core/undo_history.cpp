/*
 * Writes each state into slot(size_), a place outside the history, so keep() adds it just by
 * moving size_ or oldest_.
 */
#include "core/undo_history.h"

#include <cstring>

namespace qv {

void UndoHistory::take_aside(const GameState& s) {
  const SavedPart& part = s;
  std::memcpy(&parts_[slot(size_)], &part, part_size_);
}

void UndoHistory::keep() {
  if (size_ < depth) {
    ++size_;
  } else {
    oldest_ = slot(1);
  }
}

std::optional<SavedPart> UndoHistory::pop() {
  if (size_ == 0) return std::nullopt;
  --size_;
  return parts_[slot(size_)];
}

}  // namespace qv
