// The browser's play folder: saved games kept in the browser's IndexedDB,
// beside a fresh copy of the world the page carries.
#pragma once

#include <filesystem>

namespace qv {

inline const std::filesystem::path play_folder = "/play";
inline const std::filesystem::path world_folder = "/world";

// Mounts the play folder on IndexedDB and loads what an earlier visit
// saved. Without storage the folder is made read-only, so every save
// takes the game's own write-protected warning.
void open_play_folder();

// Copies the world files into the play folder where they differ, so a
// newer page never plays an older world left in storage.
void refresh_world_files();

}  // namespace qv
