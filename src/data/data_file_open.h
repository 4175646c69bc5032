// Opening one of the game's files for reading without ever waiting on it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace qv {

// Why a file of this status is not a regular file: "it is a pipe, not a
// file".
std::string not_regular(const struct stat& status);

// An open file descriptor, closed when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() { reset(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  // Hands the descriptor over; this one no longer closes it.
  int release();
  void reset();

 private:
  int fd_;
};

// Opens `path` for reading. The open itself never waits (a FIFO or a
// device at that name would hold the program for good), and anything but
// a regular file is refused. Throws DataError naming `name`.
FileDescriptor open_data_file(const std::filesystem::path& path, const std::string& name);

}  // namespace qv
