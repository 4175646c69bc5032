/*
 * Turns the saved games in a folder into rows on the screen. One step scans the folder into
 * entries, another makes an entry into text, and only the listing prints. File system errors come
 * back as codes, so a folder that cannot be opened reads as one with no saved games.
 */
#include "lifecycle/saved_games.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "core/game.h"
#include "core/reply.h"
#include "lifecycle/save_name.h"

namespace qv {
namespace {

constexpr std::size_t name_column = 14;
constexpr std::size_t longest_name = 40;  // keeps every entry on one row

bool is_save_file(const std::string& name) {
  // Strictly longer, so a file named with the suffix alone is left out and the subtraction below
  // cannot wrap.
  return name.size() > save_suffix.size() &&
         name.compare(name.size() - save_suffix.size(), save_suffix.size(), save_suffix) == 0;
}

// A name from the disk may hold anything; only plain characters are shown.
std::string printable(const std::string& name) {
  std::string shown = name;
  for (char& c : shown) {
    // Bytes above 127 are negative where char is signed and above 126 where it is not; either way
    // they become '?'.
    if (c < 32 || c > 126) c = '?';
  }
  // A name of 41 characters keeps its first 37 and gains three dots, 40 in all.
  if (shown.size() > longest_name) shown = shown.substr(0, longest_name - 3) + "...";
  return shown;
}

std::string date_text(std::time_t when) {
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return "(date unknown)";
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace

std::vector<SavedGameEntry> find_saved_games(const std::filesystem::path& dir) {
  std::vector<SavedGameEntry> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!is_save_file(name)) continue;
    struct stat info {};
    // stat follows links, so a link to a regular file is listed; an entry that vanished since the
    // scan is skipped.
    if (::stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    found.push_back({name, static_cast<std::uintmax_t>(info.st_size), info.st_mtime});
  }
  std::sort(found.begin(), found.end(),
            [](const SavedGameEntry& a, const SavedGameEntry& b) { return a.file < b.file; });
  return found;
}

std::string saved_game_line(const SavedGameEntry& entry) {
  std::string line = printable(entry.file);
  if (line.size() < name_column) line.resize(name_column, ' ');
  char size[32];
  std::snprintf(size, sizeof size, "%10ju bytes  ", entry.size);
  return line + size + date_text(entry.modified);
}

void list_saved_games(Game& g) {
  const std::vector<SavedGameEntry> games = find_saved_games(g.saves_dir);
  if (games.empty()) {
    g.out.print_line(replies::no_saved_games);
  } else {
    for (const SavedGameEntry& entry : games) g.out.print_line(saved_game_line(entry));
  }
  std::error_code ec;
  const std::filesystem::space_info space = std::filesystem::space(g.saves_dir, ec);
  char free_line[48];
  // The width 24 is name_column plus the ten places of a size, so the number ends under the sizes.
  // When the query fails, 0 is shown.
  std::snprintf(free_line, sizeof free_line, "%24ju Bytes free", ec ? 0 : space.available);
  g.out.print_line(free_line);
}

}  // namespace qv
