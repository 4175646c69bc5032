#include "world/story_file.h"

#include <memory>
#include <sstream>

#include "console/keyboard.h"
#include "console/screen.h"
#include "core/game.h"
#include "data/save_file.h"
#include "turn/program.h"

namespace qv::world {

namespace {

// One Return for each page of the introduction; the first prompt then
// finds no key left. Should the game take its fatal path instead, its wait
// for Return is answered, so that its diagnostic comes through.
class FirstPromptKeys : public Keyboard {
 public:
  void watch(const Game& game) { game_ = &game; }
  Key read_key() override {
    if (returns_left_ > 0) {
      --returns_left_;
      return Key{key_return, 0};
    }
    if (game_ && game_->fatal_seen) return Key{key_return, 0};
    throw InputExhausted{};
  }

 private:
  int returns_left_ = 2;
  const Game* game_ = nullptr;
};

}  // namespace

std::string with_crlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += c;
  }
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  return out;
}

StoryFile make_story_file(const std::filesystem::path& dir, std::uint32_t seed) {
  Screen screen;
  FirstPromptKeys keys;
  auto game = std::make_unique<Game>(screen, keys, seed, dir);
  game->restart_file_made = false;  // this run makes it
  keys.watch(*game);
  try {
    const ProgramEnd end = run(*game);
    std::string why = "the game did not reach its first prompt";
    if (!end.diagnostic.empty()) why += " (" + end.diagnostic + ")";
    return {{}, why};
  } catch (const InputExhausted&) {
    // Waiting at the first prompt, as wanted.
  }
  std::ostringstream state;
  write_state(state, game->s);
  return {with_crlf(state.str()), {}};
}

}  // namespace qv::world
