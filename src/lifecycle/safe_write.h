// Replacing a file so that a failure never destroys the old one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

enum class WriteResult { written, disk_full, write_protected, failed };

struct WriteReport {
  WriteResult result = WriteResult::written;
  std::string detail;  // what went wrong, for the player
};

// Writes `bytes` to a temporary file beside `target`, flushes it to the
// disk and renames it over `target`. On any failure the temporary file is
// removed and `target` is left as it was.
WriteReport replace_file(const std::filesystem::path& target, std::string_view bytes);

}  // namespace qv
