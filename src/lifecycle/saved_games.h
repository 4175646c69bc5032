// The "games" command: the saved games in the game's folder.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {
class Game;

struct SavedGameEntry {
  std::string file;  // e.g. "cave.SAV"
  std::uintmax_t size = 0;
  std::time_t modified = 0;
};

// The regular files of `dir` whose names end in ".SAV", sorted by name.
std::vector<SavedGameEntry> find_saved_games(const std::filesystem::path& dir);

// One line of the listing: name, size and date in columns.
std::string saved_game_line(const SavedGameEntry& entry);

// Prints the listing, then the free space ("... Bytes free").
void list_saved_games(Game& g);

}  // namespace qv
