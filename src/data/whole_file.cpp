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
WholeFile::Bytes read_all(const FileDescriptor& file, const std::filesystem::path& path,
                          const std::string& name, std::size_t max_size) {
  const auto fault = [&] {
    return DataError(name, "cannot read " + path.string() + ": " + std::strerror(errno));
  };
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw fault();
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > max_size) {
    throw DataError(name, "cannot read " + path.string() + ": it holds " + std::to_string(size) +
                              " bytes, more than the " + std::to_string(max_size) + " it may hold");
  }
  // Not filled first: the read writes every byte that is kept.
  WholeFile::Bytes bytes{std::unique_ptr<char[]>(new char[size]), 0};
  while (bytes.size < size) {
    const ssize_t got = ::read(file.get(), bytes.data.get() + bytes.size, size - bytes.size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw fault();
    if (got == 0) break;  // the file shrank since fstat
    bytes.size += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace

void WholeFile::open(const std::filesystem::path& path, const std::string& name,
                     std::size_t max_size) {
  close();
  FileDescriptor file = open_data_file(path, name);
  bytes_ = read_all(file, path, name, max_size);
  file_ = std::move(file);
}

void WholeFile::close() {
  file_.reset();
  bytes_ = {};
}

WholeFile::Bytes read_file_bytes(const std::filesystem::path& path, const std::string& name,
                                 std::size_t max_size) {
  return read_all(open_data_file(path, name), path, name, max_size);
}

std::string read_whole_file(const std::filesystem::path& path, const std::string& name,
                            std::size_t max_size) {
  const WholeFile::Bytes bytes = read_file_bytes(path, name, max_size);
  return std::string(bytes.data.get(), bytes.size);
}

}  // namespace qv
