// The options of the game program, read the GNU way (programs/
// command_line.h), with -h / --help and -V / --version.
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

// The usage, then where to report bugs: what --help prints.
std::string game_help();

// A seed for the random numbers: a whole number from 0 to 4294967295.
std::optional<std::uint32_t> parse_seed(std::string_view text);
// The refusal of any other.
inline constexpr std::string_view bad_seed = "--seed needs a whole number from 0 to 4294967295";

// A seed from the clock, for a game not asked to repeat one.
std::uint32_t clock_seed();

}  // namespace qv
