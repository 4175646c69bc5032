// The command lines typed at the ">" prompt, for recalling with the Up and
// Down keys.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace qv {

class LineHistory {
 public:
  static constexpr std::size_t capacity = 50;

  // Keeps a line, dropping the oldest beyond the capacity; the same line
  // twice in a row is kept once.
  void add(const std::string& line);
  std::size_t size() const { return lines_.size(); }
  // The k-th line back, 1 the newest; k must be 1 to size().
  const std::string& back(std::size_t k) const { return lines_[lines_.size() - k]; }

 private:
  std::deque<std::string> lines_;
};

}  // namespace qv
