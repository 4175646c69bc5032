/*
 * Works out one folder for the world and one for saves from the options, the current directory and
 * the environment. choose_game_folders drives the rest: a named world is checked first, an
 * installed one is looked for only as a fallback, and the saves folder is prepared last, so a bad
 * world option fails before any folder is made. The filesystem tests take an error_code, so a path
 * that cannot be examined counts as absent.
 */
#include "programs/game_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "data/record_files.h"
#include "data/save_file.h"
#include "data/word_file.h"

#ifndef QV_INSTALLED_WORLD_FROM_PROGRAM
#define QV_INSTALLED_WORLD_FROM_PROGRAM "../share/games/quorvane"
#endif

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr mode_t private_folder = 0700;

std::string quoted(const fs::path& p) {
  return "'" + p.string() + "'";
}

// An absolute path from the environment, else nothing: a relative one
// would change with the current directory, so it is ignored.
std::optional<fs::path> absolute_from_environment(const char* name) {
  const char* value = std::getenv(name);
  // An empty value fails this test too, since its first character is the terminating null.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

// HOME only: the password database would tie the statically linked tools
// to the C library's run-time modules.
fs::path home_folder() {
  if (auto home = absolute_from_environment("HOME")) return *home;
  throw FolderError("no home folder to keep saved games in (set HOME or use --saves)");
}

void make_folder(const fs::path& dir) {
  // EEXIST counts as success because another process may make the folder between the caller's test
  // and this call.
  if (::mkdir(dir.c_str(), private_folder) == 0 || errno == EEXIST) return;
  throw FolderError("cannot make the folder " + quoted(dir) + ": " + std::strerror(errno));
}

}  // namespace

bool holds_world(const fs::path& dir) {
  const std::array<const char*, 4> names = {word_file_name, room_file_name, text_file_name,
                                            restart_file_name};
  std::error_code ec;
  for (const char* name : names) {
    if (fs::exists(dir / name, ec)) return true;
  }
  return false;
}

fs::path installed_world() {
  std::error_code ec;
  // On Linux this link names the running executable itself, so starting the game through a symlink
  // still finds its world.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const fs::path world =
      (program.parent_path() / QV_INSTALLED_WORLD_FROM_PROGRAM).lexically_normal();
  return fs::is_regular_file(world / word_file_name, ec) ? world : fs::path{};
}

fs::path per_user_saves() {
  const std::optional<fs::path> data = absolute_from_environment("XDG_DATA_HOME");
  // HOME is consulted only when XDG_DATA_HOME gives no absolute path, so a missing HOME is no
  // error otherwise.
  return (data ? *data : home_folder() / ".local" / "share") / "quorvane";
}

void check_world_folder(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return;
  throw FolderError("no world folder " + quoted(dir) +
                    (fs::exists(dir, ec) ? ": it is not a folder" : ": no such folder"));
}

void prepare_saves_folder(const fs::path& dir) {
  std::error_code ec;
  fs::path made;
  // Parents come first: "/a/b" tests "/", "/a", then "/a/b". Folders already there keep their
  // mode.
  for (const fs::path& part : dir) {
    made /= part;
    if (!fs::is_directory(made, ec)) make_folder(made);
  }
  // Creating a file in a folder takes both write and search permission.
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    throw FolderError("cannot keep saved games in " + quoted(dir) + ": " + std::strerror(errno));
  }
}

GameFolders choose_game_folders(const std::optional<fs::path>& world,
                                const std::optional<fs::path>& saves, bool fallback) {
  GameFolders folders{world.value_or("."), saves.value_or(".")};
  if (world) check_world_folder(*world);
  // Stays false when saves fall back to the current directory, which is then neither made nor
  // tested.
  bool own_saves = saves.has_value();
  if (fallback && !world && !holds_world(".")) {
    if (const fs::path found = installed_world(); !found.empty()) {
      folders.world = found;
      if (!saves) {
        folders.saves = per_user_saves();
        own_saves = true;
      }
    }
  }
  if (own_saves) prepare_saves_folder(folders.saves);
  return folders;
}

}  // namespace qv
