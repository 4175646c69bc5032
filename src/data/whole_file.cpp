#include "data/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data/data_error.h"

namespace qv {

namespace {

// A regular file's size is known, so one read normally takes it all; the
// loop only covers a read cut short.
std::string read_all(const FileDescriptor& file, const std::filesystem::path& path,
                     const std::string& name) {
  const auto fault = [&] {
    return DataError(name, "cannot read " + path.string() + ": " + std::strerror(errno));
  };
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw fault();
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::read(file.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw fault();
    if (got == 0) break;  // the file shrank since fstat
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace

void WholeFile::open(const std::filesystem::path& path, const std::string& name) {
  close();
  FileDescriptor file = open_data_file(path, name);
  bytes_ = read_all(file, path, name);
  file_ = std::move(file);
}

void WholeFile::close() {
  file_.reset();
  bytes_.clear();
}

std::string read_whole_file(const std::filesystem::path& path, const std::string& name) {
  return read_all(open_data_file(path, name), path, name);
}

}  // namespace qv
