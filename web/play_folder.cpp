/*
 * Creates the play folder, waits while the page mounts storage on it, and takes away write
 * permission if that fails.
 */
#include "play_folder.h"

#include <emscripten.h>

// clang-format off
EM_ASYNC_JS(int, qv_mount_saves, (const char* folder), {
  return await Module.quorvane.mountSaves(UTF8ToString(folder), FS, IDBFS) ? 1 : 0;
});
// clang-format on

namespace qv {

void open_play_folder() {
  std::filesystem::create_directories(play_folder);
  if (qv_mount_saves(play_folder.c_str()) != 0) return;
  // Only the write bits are removed, so the folder can still be listed and read.
  std::filesystem::permissions(play_folder,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
}

}  // namespace qv
