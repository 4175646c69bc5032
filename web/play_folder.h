// The browser's play folder: saved games kept in the browser's IndexedDB.
// The world the page carries stays in a folder of its own, so storage holds
// only what the player saved.
#pragma once

#include <filesystem>

namespace qv {

inline const std::filesystem::path play_folder = "/play";
inline const std::filesystem::path world_folder = "/world";

// Mounts the play folder on IndexedDB and loads what an earlier visit
// saved. Without storage the folder is made read-only, so every save takes
// the game's own write-protected warning.
void open_play_folder();

}  // namespace qv
