#include "lifecycle/state_file.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "data/save_file.h"

namespace qv {
namespace {

// A saved game is a few tens of kilobytes; a file far larger is none.
constexpr std::uintmax_t largest_saved_game = 1 << 20;

}  // namespace

ReadReport read_state_file(const std::filesystem::path& path, GameState& s) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return {ReadResult::missing, "no such file"};
  if (!std::filesystem::is_regular_file(status)) return {ReadResult::unreadable, "not a file"};
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return {ReadResult::unreadable, ec.message()};
  if (size > largest_saved_game) return {ReadResult::damaged, "far too large"};

  std::ifstream file(path, std::ios::binary);
  if (!file) return {ReadResult::unreadable, "cannot be opened"};
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return {ReadResult::unreadable, "cannot be read"};

  std::istringstream in(text);
  GameState candidate = s;
  std::string error;
  switch (read_saved_game(in, candidate, error)) {
    case SaveFit::fits:
      break;
    case SaveFit::damaged:
      return {ReadResult::damaged, error};
    case SaveFit::other_world:
      return {ReadResult::other_world, error};
  }
  s = std::move(candidate);
  return {};
}

std::string state_file_text(const GameState& s) {
  std::ostringstream out;
  write_state(out, s);
  return std::move(out).str();
}

}  // namespace qv
