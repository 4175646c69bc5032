#include "kept_game.h"

#include <emscripten.h>

#include "data/safe_write.h"
#include "lifecycle/state_file.h"

// clang-format off
// The page reads the text only when it leaves, while the game waits for a
// key and the text stays as it is.
EM_JS(void, qv_keep_game, (const char* text, int length, const char* room, int score, int moves), {
  Module.quorvane.keep(() => UTF8ToString(text, length),
                       { room: UTF8ToString(room).trim(), score: score, moves: moves });
});

EM_JS(void, qv_drop_kept_game, (), {
  Module.quorvane.keep(null);
});

// Whether the player carries on with the game kept on an earlier visit:
// the length of its text (held by the page until copied), or 0.
EM_ASYNC_JS(int, qv_carry_on, (), {
  return lengthBytesUTF8(await Module.quorvane.carryOn());
});

EM_JS(void, qv_copy_kept_game, (char* buffer, int size), {
  stringToUTF8(Module.quorvane.carriedOn, buffer, size);
});
// clang-format on

namespace qv {
namespace {

const std::filesystem::path kept_folder = "/kept";
const std::filesystem::path kept_file = kept_folder / "game.SAV";

}  // namespace

KeptGame::~KeptGame() {
  qv_drop_kept_game();
}

void KeptGame::prompt(PromptKind kind) {
  if (kind != PromptKind::command && kind != PromptKind::number) return;
  // Carried on, the game's first pass counts this prompt's move again (as
  // after a restore): kept one short, it shows the moves shown now.
  const num moves = s_.moves;
  s_.moves = static_cast<num>(moves - 1);
  text_ = state_file_text(s_);
  s_.moves = moves;
  // The room's name is a view of the names' text: the page takes it ended.
  qv_keep_game(text_.data(), static_cast<int>(text_.size()),
               std::string(s_.vocab.room_name[s_.current_room]).c_str(), s_.score, s_.moves);
}

std::filesystem::path kept_game_file() {
  const int length = qv_carry_on();
  if (length == 0) return {};
  std::string bytes(static_cast<std::size_t>(length) + 1, '\0');
  qv_copy_kept_game(bytes.data(), length + 1);
  bytes.pop_back();
  std::filesystem::create_directories(kept_folder);
  if (!replace_file(kept_file, bytes).ok()) return {};
  return kept_file;
}

}  // namespace qv
