// Words grouped by their first byte, so that finding the words a text
// begins with tries the few that could, not the whole table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "state/tables.h"

namespace qv {

class WordIndex {
 public:
  // Indexes words[1..count]. An empty word begins no text: it is left out.
  template <int N>
  void build(const Table<std::string, N>& words, int count) {
    static_assert(N <= max_number, "word numbers are kept in a byte");
    const auto entries = words.entries().first(static_cast<std::size_t>(std::clamp(count, 0, N)));
    start_.fill(0);
    for (const std::string& w : entries) {
      if (!w.empty()) ++start_[group(w[0]) + 1];
    }
    for (std::size_t b = 0; b < groups; ++b) start_[b + 1] += start_[b];
    std::array<std::uint8_t, groups> next;
    std::copy_n(start_.begin(), groups, next.begin());
    std::uint8_t number = 0;
    for (const std::string& w : entries) {
      ++number;
      if (!w.empty()) order_[next[group(w[0])]++] = number;
    }
  }

  // The numbers of the words that begin with `first`, ascending.
  std::span<const std::uint8_t> starting_with(char first) const {
    const std::size_t b = group(first);
    return std::span<const std::uint8_t>(order_).subspan(start_[b], start_[b + 1] - start_[b]);
  }

  bool operator==(const WordIndex&) const = default;

 private:
  static constexpr std::size_t groups = 256;
  static constexpr int max_number = 255;

  static std::size_t group(char c) { return static_cast<unsigned char>(c); }

  std::array<std::uint8_t, groups + 1> start_{};  // where each group begins in order_
  std::array<std::uint8_t, max_number> order_{};
};

}  // namespace qv
