// Replacing files so that a failure never destroys the old ones.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

enum class WriteResult { written, disk_full, write_protected, failed };

// How the player is told of a failed write: a full disk (or quota, or
// file-size limit), a write-protected one, or anything else.
WriteResult write_result_of(int error);

struct WriteReport {
  WriteResult result = WriteResult::written;
  std::string detail;  // what went wrong (strerror), for the player
  bool ok() const { return result == WriteResult::written; }
};

// The new contents of one file, written in full under a temporary name of
// its own beside the target, and put in the target's place by commit().
// The temporary file is created exclusively with a name no one could have
// foreseen, so a link or a file planted there is never written through,
// and two writers of one target never share it. It is removed unless
// committed.
class PendingFile {
 public:
  explicit PendingFile(std::filesystem::path target) : target_(std::move(target)) {}
  ~PendingFile() { discard(); }
  PendingFile(PendingFile&& other) noexcept
      : target_(std::move(other.target_)), temporary_(std::exchange(other.temporary_, {})) {}
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  PendingFile& operator=(PendingFile&&) = delete;

  // Writes `bytes` to a new temporary file and flushes them to the disk.
  WriteReport write(std::string_view bytes);
  // Renames the written file over the target.
  WriteReport commit();
  const std::filesystem::path& target() const { return target_; }

 private:
  void discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;  // empty when there is none
};

// Removes from `folder` the temporary files of PendingFiles last written
// before `older_than`: what a killed writer left. Newer ones may be
// another program's writes in progress, and are left alone.
void remove_stale_temporaries(const std::filesystem::path& folder,
                              std::filesystem::file_time_type older_than);

// Writes `bytes` to `target` through a PendingFile. On any failure the
// temporary file is removed and `target` is left as it was.
WriteReport replace_file(const std::filesystem::path& target, std::string_view bytes);

struct FileContents {
  std::filesystem::path target;
  std::string bytes;
};

// Replaces several files together: every one is written in full before any
// is renamed, so a failure (a full disk) leaves all the old ones as they
// were. The report of a failure names its file in `failed_file`.
struct FilesReport {
  WriteReport report;
  std::filesystem::path failed_file;
};
FilesReport replace_files(const std::vector<FileContents>& files);

}  // namespace qv
