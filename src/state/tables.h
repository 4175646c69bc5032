// Fixed-size tables indexed from 1, as every table of the game is.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace qv {

// A table of N entries addressed 1..N. Index 0 exists but is never used, so
// the numbers the logic compares are the numbers it indexes with. Access is
// bounds-checked: a stray index throws instead of touching other state.
template <typename T, int N>
class Table {
 public:
  static constexpr int size = N;

  T& operator[](int i) { return items_.at(static_cast<std::size_t>(i)); }
  const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }

  // Entries 1..N side by side, for copying a table whole.
  std::span<T, N> entries() { return std::span<T, N>(items_.data() + 1, N); }
  std::span<const T, N> entries() const { return std::span<const T, N>(items_.data() + 1, N); }

  void fill(const T& value) { items_.fill(value); }
  bool operator==(const Table&) const = default;

 private:
  std::array<T, N + 1> items_{};
};

}  // namespace qv
