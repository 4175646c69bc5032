// The moves that "undo" can take back: the saved part of the state as it
// stood before each of the last command lines.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "state/game_state.h"

namespace qv {

class UndoHistory {
 public:
  static constexpr std::size_t depth = 20;

  UndoHistory() : parts_(depth + 1) {}

  // Takes the saved part of `s` aside, for keep() to add to the history
  // once the line read after it proves not to be "undo". Copied straight
  // into a slot of its own, never one of the moves kept: a line taken back
  // loses none of them.
  void take_aside(const GameState& s);
  // Adds what take_aside took; the oldest goes beyond depth.
  void keep();
  // The state before the last command line kept, taken off the history.
  std::optional<SavedPart> pop();
  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }

 private:
  // The place of the n-th move kept, counted from the oldest.
  std::size_t slot(std::size_t n) const { return (oldest_ + n) % parts_.size(); }

  std::vector<SavedPart> parts_;  // a ring: depth moves and the one aside
  // The part's size, read from here at run time: a copy of a size known
  // when compiling is made inline a word at a time, where the C library's
  // copy moves wide blocks, and this one is made before every line.
  std::size_t part_size_ = sizeof(SavedPart);
  std::size_t oldest_ = 0;
  std::size_t size_ = 0;
};

}  // namespace qv
