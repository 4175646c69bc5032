#include "core/undo_history.h"

namespace qv {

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
