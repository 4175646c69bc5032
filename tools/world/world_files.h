// The world in the form of the game's data files, and writing them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/word_file.h"
#include "state/game_state.h"
#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

struct CompiledWorld {
  WordFile words;
  std::vector<RoomRecord> rooms;  // room r at r - 1
  std::vector<TextRecord> texts;  // record t at t - 1
};

// For a world without errors. Gaps in the numbering (only in a world that
// is not complete) become empty rooms and objects out of play; gaps in the
// texts become empty records.
CompiledWorld compile_world(const WorldSource& world, const WorldIndex& index);

// Writes Word.Fil, ROOM.DAT and Text.Dat into `dir` (created if missing),
// each first to a temporary name and then renamed, so a failed build never
// leaves a half-written file. Throws std::runtime_error naming the file.
void write_world_files(const CompiledWorld& world, const std::filesystem::path& dir);

// Writes `bytes` to dir/name the same way.
void write_file_safely(const std::filesystem::path& dir, const std::string& name,
                       const std::string& bytes);

}  // namespace qv::world
