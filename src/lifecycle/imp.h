#pragma once

namespace qv {
class Game;

// After every successful move: in room 53 the Imp asks his question.
void imp_greets(Game& g);
// A command heard while the Imp waits: a number is an answer.
void imp_hears(Game& g);

}  // namespace qv
