// Where a game reads its world and keeps its saved games: the folders the
// options name, else the current directory, else (for an installed game
// started where there is no world) the installed world and a folder of
// the player's own for saves.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace qv {

struct GameFolders {
  std::filesystem::path world;
  std::filesystem::path saves;
};

// A folder that cannot be used; the message names it and says why.
struct FolderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Any of Word.Fil, ROOM.DAT, Text.Dat and story.beg: a world, even a broken
// one, which then fails as a world of the current directory always did.
bool holds_world(const std::filesystem::path& dir);

// The world installed beside the program, found from where the program
// itself lives (so a staged or relocated install works too); empty when
// there is none.
std::filesystem::path installed_world();

// $XDG_DATA_HOME/quorvane, or ~/.local/share/quorvane.
std::filesystem::path per_user_saves();

// A world folder named by an option must be a folder.
void check_world_folder(const std::filesystem::path& dir);
// Makes the folder (and any missing parent) with mode 0700 and checks that
// files can be written there.
void prepare_saves_folder(const std::filesystem::path& dir);

// A transcript goes to a file (made when missing) or a device such as
// /dev/null: a pipe would hold the game before anything is shown until
// something reads it, and a folder cannot be written. Throws FolderError.
void check_transcript_file(const std::filesystem::path& file);

// The folders for the options given; without them, the current directory
// for both. With fallback, an installed game started where there is no
// world plays the installed one and saves per user. Throws FolderError.
GameFolders choose_game_folders(const std::optional<std::filesystem::path>& world,
                                const std::optional<std::filesystem::path>& saves, bool fallback);

}  // namespace qv
