// The browser's play folder: saved games kept in the browser's IndexedDB,
// beside a fresh copy of the world the page carries.
#pragma once

#include <filesystem>

namespace qv {

inline const std::filesystem::path play_folder = "/play";
inline const std::filesystem::path world_folder = "/world";

// Mounts the play folder on IndexedDB, loads what an earlier visit saved
// and puts the page's world beside it. Without storage the folder is made
// read-only, so every save takes the game's own write-protected warning.
void open_play_folder();

}  // namespace qv
