// The Number Imp: his question on arrival, the answers he hears, and his
// mode after a restore.
#pragma once

#include <string>

namespace qv {
class Game;
struct GameState;

// After every successful move: in room 53 the Imp asks his question.
void imp_greets(Game& g);
// A word heard while the Imp waits: a number is an answer.
void imp_hears(Game& g, const std::string& word);
// After a restore or a restart: the line editor's digits-only mode and the
// awaited answer follow the state just loaded.
void resume_imp_mode(GameState& s);

}  // namespace qv
