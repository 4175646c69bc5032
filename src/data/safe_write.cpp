#include "data/safe_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "data/fault_policy.h"

namespace qv {
namespace {

WriteReport failure(int error) {
  return {write_result_of(error), std::strerror(error)};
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

std::filesystem::path folder_of(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path();
  return folder.empty() ? "." : folder;
}

// The temporary file's suffix, after the six characters mkostemps fills.
constexpr std::string_view temporary_suffix = ".tmp";
constexpr std::size_t temporary_random_size = 6;

// ".NAME.XXXXXX.tmp", as PendingFile::write names its files.
bool is_temporary_name(std::string_view name) {
  constexpr std::size_t tail = 1 + temporary_random_size + temporary_suffix.size();
  if (name.size() < 2 + tail || name.front() != '.' || !name.ends_with(temporary_suffix))
    return false;
  const std::string_view random = name.substr(name.size() - tail + 1, temporary_random_size);
  return name[name.size() - tail] == '.' && std::all_of(random.begin(), random.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c));
         });
}

}  // namespace

WriteResult write_result_of(int error) {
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

WriteReport PendingFile::write(std::string_view bytes) {
  discard();
  // A read-only file of that name is not replaced behind the player's back.
  struct stat existing {};
  if (::lstat(target_.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return failure(EISDIR);
    if (::access(target_.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) {
      return failure(errno);
    }
  }

  // ".NAME.XXXXXX.tmp": hidden, and never ending as the target does, so no
  // listing of the targets' kind shows one left by a killed program.
  std::string name = (folder_of(target_) / ("." + target_.filename().string() + ".XXXXXX"))
                         .string()
                         .append(temporary_suffix);
  const int fd = ::mkostemps(name.data(), static_cast<int>(temporary_suffix.size()), O_CLOEXEC);
  if (fd < 0) return failure(errno);
  temporary_ = name;
  // mkostemps makes the file for its owner alone; a save is as readable as
  // any file the player writes.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);

  if (const int error = fill_temporary(fd, bytes); error != 0) {
    discard();
    return failure(error);
  }
  return {};
}

WriteReport PendingFile::commit() {
  if (temporary_.empty()) return failure(ENOENT);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    discard();
    return failure(error);
  }
  temporary_.clear();
  flush_folder(folder_of(target_));
  return {};
}

void PendingFile::discard() {
  if (temporary_.empty()) return;
  ::unlink(temporary_.c_str());
  temporary_.clear();
}

void remove_stale_temporaries(const std::filesystem::path& folder,
                              std::filesystem::file_time_type older_than) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code fault;
    if (!is_temporary_name(it->path().filename().string()) || !it->is_regular_file(fault)) continue;
    const auto written = it->last_write_time(fault);
    if (!fault && written < older_than) std::filesystem::remove(it->path(), fault);
  }
}

WriteReport replace_file(const std::filesystem::path& target, std::string_view bytes) {
  const HeldSignals hold;  // outlives the file, so no temporary is left
  PendingFile file(target);
  if (WriteReport written = file.write(bytes); !written.ok()) return written;
  return file.commit();
}

FilesReport replace_files(const std::vector<FileContents>& files) {
  const HeldSignals hold;  // outlives the files, so no temporary is left
  std::vector<PendingFile> pending;
  pending.reserve(files.size());
  for (const FileContents& f : files) {
    PendingFile& file = pending.emplace_back(f.target);
    if (WriteReport written = file.write(f.bytes); !written.ok()) return {written, f.target};
  }
  for (PendingFile& file : pending) {
    if (WriteReport renamed = file.commit(); !renamed.ok()) return {renamed, file.target()};
  }
  return {};
}

}  // namespace qv
