/*
 * Opens a file without blocking, then checks its type on the descriptor itself rather than on the
 * path, so the check and the later reads concern the same file. The descriptor is owned from the
 * moment it exists, so each throw after that closes it.
 */
#include "data/data_file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "data/data_error.h"

namespace qv {
namespace {

std::string reason(int error) {
  return std::strerror(error);
}

}  // namespace

std::string not_regular(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return "it is a folder, not a file";
  if (S_ISFIFO(status.st_mode)) return "it is a pipe, not a file";
  return "it is not a regular file";
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    reset();
    // The other is left at -1, so its destructor closes nothing and the descriptor has one owner.
    fd_ = other.release();
  }
  return *this;
}

int FileDescriptor::release() {
  return std::exchange(fd_, -1);
}

void FileDescriptor::reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

FileDescriptor open_data_file(const std::filesystem::path& path, const std::string& name) {
  const std::string opening = "cannot open " + path.string() + ": ";
  int fd;
  // A signal can interrupt the open with EINTR before a descriptor is made, so it is simply tried
  // again.
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw DataError(name, opening + reason(errno));
  FileDescriptor file(fd);

  struct stat status {};
  if (::fstat(fd, &status) != 0) throw DataError(name, opening + reason(errno));
  if (!S_ISREG(status.st_mode)) throw DataError(name, opening + not_regular(status));
  // A regular file never waits; reads go back to the ordinary kind.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    throw DataError(name, opening + reason(errno));
  }
  return file;
}

}  // namespace qv
