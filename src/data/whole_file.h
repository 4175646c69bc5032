// A data file read whole, with one read, so that every later look-up is
// an index into memory rather than a seek and a read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "data/data_file_open.h"

namespace qv {

inline constexpr std::size_t any_size = std::numeric_limits<std::size_t>::max();

class WholeFile {
 public:
  // Opens `path` through open_data_file() and reads all of it; throws
  // DataError naming `name` when it cannot be opened or read, or holds
  // more than `max_size` bytes (told before anything is read). The
  // descriptor stays open until close().
  void open(const std::filesystem::path& path, const std::string& name,
            std::size_t max_size = any_size);
  bool is_open() const { return file_.get() >= 0; }
  std::string_view bytes() const { return {bytes_.data.get(), bytes_.size}; }
  void close();

  struct Bytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
  };

 private:
  FileDescriptor file_;
  Bytes bytes_;
};

// Reads a data file whole and closes it at once, into bytes of its own:
// no copy is made, where the text is read only once.
WholeFile::Bytes read_file_bytes(const std::filesystem::path& path, const std::string& name,
                                 std::size_t max_size = any_size);
// The same as a string.
std::string read_whole_file(const std::filesystem::path& path, const std::string& name,
                            std::size_t max_size = any_size);

}  // namespace qv
