#include "programs/game_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "data/data_file_open.h"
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

constexpr std::array<const char*, 4> world_file_names = {word_file_name, room_file_name,
                                                         text_file_name, restart_file_name};

// The folders made on the way to a saves folder, removed again (deepest
// first) unless kept, so a refused --saves leaves nothing half made.
class MadeFolders {
 public:
  MadeFolders() = default;
  MadeFolders(const MadeFolders&) = delete;
  MadeFolders& operator=(const MadeFolders&) = delete;
  ~MadeFolders() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) ::rmdir(it->c_str());
  }
  // Makes `dir` unless a folder is there already. Something else in the
  // way on the path is told by the next part ("Not a directory"); in the
  // place of the folder itself, here.
  void make(const fs::path& dir, bool last) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return;
    if (::mkdir(dir.c_str(), private_folder) == 0) {
      made_.push_back(dir);
      return;
    }
    const int error = errno;
    if (error == EEXIST && !last) return;
    throw FolderError(
        "cannot make the folder " + quoted(dir) + ": " +
        (error == EEXIST ? "something other than a folder is there" : std::strerror(error)));
  }
  void keep() { made_.clear(); }

 private:
  std::vector<fs::path> made_;
};

// "a, b and c".
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// A world file or two in the current folder, not all four: say which, and
// where the whole installed world is, rather than fail on the first
// missing file as if the folder held a world. The installed world is only
// looked for then.
void refuse_partial_world() {
  std::vector<std::string> here, missing;
  std::error_code ec;
  for (const char* name : world_file_names) {
    (fs::exists(name, ec) ? here : missing).push_back(name);
  }
  if (missing.empty()) return;
  const fs::path installed = installed_world();
  std::string why = "the current folder holds part of a world: " + listed(here) +
                    (here.size() == 1 ? " is" : " are") + " here, but " + listed(missing) +
                    (missing.size() == 1 ? " is" : " are") + " missing";
  if (!installed.empty()) {
    why += " (the installed world is in " + quoted(installed) + "; play it with --world " +
           installed.string() + ")";
  }
  throw FolderError(why);
}

}  // namespace

bool holds_world(const fs::path& dir) {
  std::error_code ec;
  for (const char* name : world_file_names) {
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
  MadeFolders made;
  fs::path path;
  for (auto part = dir.begin(); part != dir.end(); ++part) {
    path /= *part;
    made.make(path, std::next(part) == dir.end());
  }
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    throw FolderError("cannot keep saved games in " + quoted(dir) + ": " + std::strerror(errno));
  }
  made.keep();
}

void check_transcript_file(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return;  // made, or refused, when opened
  if (S_ISREG(status.st_mode) || S_ISCHR(status.st_mode)) return;
  throw FolderError("cannot write the transcript " + quoted(file) + ": " + not_regular(status));
}

GameFolders choose_game_folders(const std::optional<fs::path>& world,
                                const std::optional<fs::path>& saves, bool fallback) {
  GameFolders folders{world.value_or("."), saves.value_or(".")};
  if (world) check_world_folder(*world);
  bool own_saves = saves.has_value();
  if (fallback && !world) {
    if (holds_world(".")) {
      refuse_partial_world();
    } else if (const fs::path found = installed_world(); !found.empty()) {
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
