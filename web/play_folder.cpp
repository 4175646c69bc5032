#include "play_folder.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

// clang-format off
EM_ASYNC_JS(int, qv_mount_saves, (const char* folder), {
  return await Module.quorvane.mountSaves(UTF8ToString(folder), FS, IDBFS) ? 1 : 0;
});
// clang-format on

namespace qv {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the world files into the play folder where they differ, so a
// newer page never plays an older world left in storage (and an unchanged
// one is not written to storage again).
void refresh_world_files() {
  for (const auto& entry : std::filesystem::directory_iterator(world_folder)) {
    const std::filesystem::path target = play_folder / entry.path().filename();
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && contents(target) == contents(entry.path())) continue;
    std::filesystem::copy_file(entry.path(), target,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace

void open_play_folder() {
  std::filesystem::create_directories(play_folder);
  const bool stored = qv_mount_saves(play_folder.c_str()) != 0;
  refresh_world_files();
  if (!stored) {
    std::filesystem::permissions(play_folder,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
  }
}

}  // namespace qv
