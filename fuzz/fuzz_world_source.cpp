// Fuzzes the world compiler's front: arbitrary bytes as the one source file
// of a world folder, read and checked as `quorvane-world check` does, and
// compiled when no check objects. Any crash, sanitizer report, escaped
// exception, hang or runaway memory is a fault, and so is a message that
// does not name the file or names a line past its end.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "world/compiler.h"
#include "world/world_files.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "fuzz_world_source: %s\n", what.c_str());
  std::abort();
}

// The scratch world folder, removed when the process ends.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "qv-fuzz-world-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "fuzz_world_source: cannot make a scratch folder\n");
      std::exit(2);
    }
    dir_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const fs::path& dir() const { return dir_; }
  fs::path file() const { return dir_ / "world.yaml"; }

 private:
  fs::path dir_;
};

void check_positions(const qv::world::Diagnostics& diags, const std::string& file,
                     std::size_t lines) {
  for (const auto& d : diags.all()) {
    if (d.pos.file != file) fault("a message names '" + d.pos.file + "': " + d.message);
    if (d.pos.line < 0 || static_cast<std::size_t>(d.pos.line) > lines + 1)
      fault("a message names line " + std::to_string(d.pos.line) + ": " + d.message);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;  // one per process, gone at exit
  {
    std::ofstream out(folder.file(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) fault("cannot write the scratch source");
  }
  qv::world::CheckedWorld world;
  qv::world::check_world(folder.dir(), world);
  // Lines may end in LF, CR LF or CR alone.
  const auto lines = static_cast<std::size_t>(std::count(data, data + size, '\n') +
                                              std::count(data, data + size, '\r'));
  check_positions(world.diagnostics, folder.file().string(), lines);
  if (world.diagnostics.errors() == 0) qv::world::compile_world(world.source, world.index);
  return 0;
}
