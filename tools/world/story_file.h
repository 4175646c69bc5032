// story.beg: the saved state of a new game at its first prompt, made by
// running the game itself, headless, on the data files just written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace qv::world {

// The text of story.beg for the data files in `dir`, or what went wrong
// (the game stopping before its first prompt, with the game's own
// diagnostic) with no text.
struct StoryFile {
  std::string text;
  std::string fault;
};
StoryFile make_story_file(const std::filesystem::path& dir, std::uint32_t seed);

// Line ends as a saved game has them: every line ended by CR LF.
std::string with_crlf(const std::string& text);

}  // namespace qv::world
