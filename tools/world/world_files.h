// The world in the form of the game's data files, and writing them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/word_file.h"
#include "state/details.h"
#include "state/game_state.h"
#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

struct CompiledWorld {
  WordFile words;
  std::vector<RoomRecord> rooms;  // room r at r - 1
  std::vector<TextRecord> texts;  // record t at t - 1
  WorldDetails details;           // Detail.Fil, written only when not empty
};

// For a world without errors. Gaps in the numbering (only in a world that
// is not complete) become empty rooms and objects out of play; gaps in the
// texts become empty records.
CompiledWorld compile_world(const WorldSource& world, const WorldIndex& index);

// Writes Word.Fil, ROOM.DAT, Text.Dat, Detail.Fil (when the world has
// details; an old one is removed when it has none) and story.beg (made by
// running the game, headless, on the others with `seed`) into `dir`,
// created if missing. All four are written in full under temporary names before any
// is renamed, so a failed build leaves the old set whole. Throws
// std::runtime_error naming the file and the reason.
void write_world_files(const CompiledWorld& world, const std::filesystem::path& dir,
                       std::uint32_t seed);

}  // namespace qv::world
