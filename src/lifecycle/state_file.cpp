#include "lifecycle/state_file.h"

#include <system_error>

#include "data/data_error.h"
#include "data/save_file.h"
#include "data/whole_file.h"

namespace qv {
namespace {

// A saved game is a few tens of kilobytes; a file far larger is none.
constexpr std::uintmax_t largest_saved_game = 1 << 20;

// The file's text in `text`, or why it cannot be a saved game.
ReadReport load_text(const std::filesystem::path& path, std::string& text) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return {ReadResult::missing, "no such file"};
  if (!std::filesystem::is_regular_file(status)) return {ReadResult::unreadable, "not a file"};
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return {ReadResult::unreadable, ec.message()};
  if (size > largest_saved_game) return {ReadResult::damaged, "far too large"};
  try {
    text = read_whole_file(path, path.filename().string());
  } catch (const DataError&) {
    return {ReadResult::unreadable, "cannot be read"};
  }
  return {};
}

// Reads `text` into the state itself, with its saved part kept aside: a
// file refused half-way through is undone from it, so it changes nothing,
// and no whole copy of the state (vocabulary and all) is made.
ReadReport read_text(const std::string& text, GameState& s) {
  const SavedPart before = copy_saved_part(s);
  std::string error;
  const SaveFit fit = parse_saved_game(text, s, error);
  if (fit != SaveFit::fits) put_back_saved_part(before, s);
  switch (fit) {
    case SaveFit::fits:
      break;
    case SaveFit::damaged:
      return {ReadResult::damaged, error};
    case SaveFit::other_world:
      return {ReadResult::other_world, error};
  }
  return {};
}

}  // namespace

ReadReport read_state_file(const std::filesystem::path& path, GameState& s) {
  std::string text;
  const ReadReport report = load_text(path, text);
  if (report.result != ReadResult::loaded) return report;
  return read_text(text, s);
}

ReadReport check_state_file(const std::filesystem::path& path, GameState& s) {
  std::string text;
  const ReadReport report = load_text(path, text);
  if (report.result != ReadResult::loaded || quickly_fits(text, s)) return report;
  // Damaged, or in a form the quick pass does not take: the full read
  // decides and says why, and the state is put back either way.
  const SavedPart kept = copy_saved_part(s);
  const ReadReport full = read_text(text, s);
  put_back_saved_part(kept, s);
  return full;
}

std::string state_file_text(const GameState& s) {
  return state_text(s);
}

}  // namespace qv
