// A fault in one of the game's files: missing, unreadable, truncated or
// holding values the game cannot use.
#pragma once

#include <stdexcept>
#include <string>

namespace qv {

class DataError : public std::runtime_error {
 public:
  DataError(std::string file, const std::string& what)
      : std::runtime_error(file + ": " + what), file_(std::move(file)) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace qv
