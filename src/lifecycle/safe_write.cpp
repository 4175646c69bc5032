#include "lifecycle/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv {
namespace {

WriteResult classify(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return WriteResult::disk_full;
    case EACCES:
    case EPERM:
    case EROFS:
      return WriteResult::write_protected;
    default:
      return WriteResult::failed;
  }
}

WriteReport failure(int error) {
  return {classify(error), std::strerror(error)};
}

// Writes everything, going on after partial writes and interruptions.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The new name must reach the disk as well as the new contents.
void flush_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes, flushes and closes the temporary file; 0 or the failure's errno.
int fill_temporary(int fd, std::string_view bytes) {
  int error = write_all(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

WriteReport replace_file(const std::filesystem::path& target, std::string_view bytes) {
  // A read-only file of that name is not replaced behind the player's back.
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return {WriteResult::failed, std::strerror(EISDIR)};
    if (::access(target.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) {
      return failure(errno);
    }
  }

  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const std::filesystem::path temporary = folder / ("." + target.filename().string() + ".tmp");

  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return failure(errno);

  int error = fill_temporary(fd, bytes);
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return failure(error);
  }
  flush_folder(folder);
  return {};
}

}  // namespace qv
