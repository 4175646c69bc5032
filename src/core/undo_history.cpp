/*
 * Moves are kept oldest first: push() adds at the back and pop() takes the newest from there.
 */
#include "core/undo_history.h"

namespace qv {

void UndoHistory::push(SavedValues before) {
  moves_.push_back(std::move(before));
  if (moves_.size() > depth) {
    // The 21st push moves the oldest values out here.
    spare_ = std::move(moves_.front());
    moves_.pop_front();
  }
}

std::optional<SavedValues> UndoHistory::pop() {
  if (moves_.empty()) return std::nullopt;
  SavedValues last = std::move(moves_.back());
  moves_.pop_back();
  return last;
}

}  // namespace qv
