// The options of the game program, read the GNU way: "--name value" or
// "--name=value", --help and --version.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct GameOptions {
  std::optional<std::filesystem::path> world;
  std::optional<std::filesystem::path> saves;
  std::optional<std::filesystem::path> transcript;
  std::optional<std::uint32_t> seed;
  bool plain = false;
};

// What the command line asks for: a game with these options, or an answer
// to print and an exit status (help and version on standard output with 0,
// a wrong option on standard error with 2).
struct GameOptionsResult {
  GameOptions options;
  std::optional<int> exit_status;
  std::string message;
};

GameOptionsResult parse_game_options(const std::vector<std::string>& args);

extern const char* const game_usage;

// A seed for the random numbers: a whole number from 0 to 4294967295.
std::optional<std::uint32_t> parse_seed(std::string_view text);

// A seed from the clock, for a game not asked to repeat one.
std::uint32_t clock_seed();

}  // namespace qv
