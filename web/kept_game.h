// The game in progress, kept by the page when it is hidden or closed so
// that the next visit can carry on from there. It is the state as the last
// command prompt found it, and is none of the player's named saves.
#pragma once

#include <filesystem>
#include <string>

#include "console/output_events.h"
#include "state/game_state.h"

namespace qv {

class KeptGame : public OutputListener {
 public:
  explicit KeptGame(GameState& s) : s_(s) {}
  // The game is over (or could not go on): nothing is left to carry on.
  ~KeptGame() override;
  KeptGame(const KeptGame&) = delete;
  KeptGame& operator=(const KeptGame&) = delete;

  // At each command prompt the page is handed the game as it stands.
  void prompt(PromptKind kind) override;

 private:
  GameState& s_;
  std::string text_;  // the saved-game text the page reads when it leaves
};

// Asks the page whether to carry on with a game kept on an earlier visit;
// if so, gives the file it was written to (outside the saves' folder),
// else an empty path.
std::filesystem::path kept_game_file();

}  // namespace qv
