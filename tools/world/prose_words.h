// The words of a room's prose, as the checks that hold it against the
// vocabulary see them.
#pragma once

#include <string>
#include <vector>

#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

// Every line a player can read on arriving in the room: its description,
// its extra text and that text's alternate.
std::vector<std::string> room_prose(const RoomSource& room, const WorldIndex& index);

// The lines cut into lower-case words; punctuation separates words, a
// hyphen or an apostrophe inside one does not.
std::vector<std::string> prose_words(const std::vector<std::string>& lines);

// True when `word` (the prose's) is `noun` (one word of the vocabulary's)
// or its plural: "window" and "windows", "shelf" and "shelves".
bool same_noun(const std::string& word, const std::string& noun);

// True when the words hold the noun word `phrase` (one word or several),
// its last word in the singular or the plural.
bool names_phrase(const std::vector<std::string>& words, const std::string& phrase);

}  // namespace qv::world
