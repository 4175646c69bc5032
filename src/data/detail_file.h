// Detail.Fil: the world's scenery, and the descriptions and readings of
// its objects, as items like Word.Fil's (strings scrambled the same way).
// A world may have none: the game then plays without.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "state/details.h"

namespace qv {

inline constexpr const char* detail_file_name = "Detail.Fil";

// Limits of one file: entries of scenery, words to an entry, lines to a
// description (a text record's eight).
inline constexpr int max_scenery_entries = 4000;
inline constexpr int max_scenery_words = 20;
inline constexpr int max_detail_lines = record_lines;

// Reads and checks the text of a Detail.Fil against the world it belongs
// to; throws DataError naming the file, the item and the fault (ending
// early, not a number, a count above its limit, a room or an object the
// world does not have, an empty word).
WorldDetails parse_detail_file(std::string_view text, int room_count, int object_count,
                               const std::string& file_name = detail_file_name);
// The details of the world in `dir`: empty when it has no Detail.Fil.
WorldDetails read_detail_file(const std::filesystem::path& dir, int room_count, int object_count);

// The text of a Detail.Fil for these details.
std::string format_detail_file(const WorldDetails& details);

}  // namespace qv
