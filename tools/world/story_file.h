// story.beg: the saved state of a new game at its first prompt, made by
// running the game itself, headless, on the data files just written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace qv::world {

// Writes dir/story.beg from the data files in `dir`. Returns an empty
// string, or what went wrong (the game stopping before its first prompt,
// with the game's own diagnostic).
std::string write_story_file(const std::filesystem::path& dir, std::uint32_t seed);

// Line ends as a saved game has them: every line ended by CR LF.
std::string with_crlf(const std::string& text);

}  // namespace qv::world
