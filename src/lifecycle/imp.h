// The Number Imp: his question on arrival, the answers he hears, his block
// on the way out and his mode after a restore.
#pragma once

#include <optional>
#include <string>

#include "core/game.h"

namespace qv {

// After every successful move: in room 53 the Imp asks his question.
void imp_greets(Game& g);
// A word heard while the Imp waits: a number is an answer.
void imp_hears(Game& g, const std::string& word);
// After the Imp has heard the word: what the command comes to, or nothing
// when the word was no number and goes on as usual.
std::optional<Next> after_imp_heard(Game& g);
// "s" typed in his room: he blocks the way out.
std::optional<Next> imp_blocks(Game& g, const std::string& word);
// After a restore or a restart: the line editor's digits-only mode and the
// awaited answer follow the state just loaded.
void resume_imp_mode(GameState& s);

}  // namespace qv
