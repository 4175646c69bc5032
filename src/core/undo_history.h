// The moves that "undo" can take back: the saved part of the state as it
// stood before each of the last command lines.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "data/save_file.h"

namespace qv {

class UndoHistory {
 public:
  static constexpr std::size_t depth = 20;

  // Keeps the state before a command line; the oldest goes beyond depth.
  void push(SavedValues before);
  // Values to copy the next state into: the last ones to fall off the far
  // end, so that a full history takes each copy without allocating.
  SavedValues take_spare() { return std::move(spare_); }
  // The state before the last command line kept, taken off the history.
  std::optional<SavedValues> pop();
  void clear() { moves_.clear(); }
  std::size_t size() const { return moves_.size(); }

 private:
  std::deque<SavedValues> moves_;
  SavedValues spare_;
};

}  // namespace qv
