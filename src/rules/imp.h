// The Number Imp: his question on arrival, the answers he hears, his block
// on the way out, the things his two rooms share and his mode after a
// restore.
#pragma once

#include <optional>
#include <string>

#include "core/game.h"
#include "rules/barring.h"

namespace qv {

// On arrival in room 53: whatever lies beyond him comes back to his room.
void gather_imp_rooms(GameState& s);
// After every successful move: in room 53 the Imp asks his question.
void imp_greets(Game& g);
// Loads a room's record and fields without describing it: a step of the
// layers above, passed in.
using LoadRoom = void (*)(Game& g, int room);
// A word heard while the Imp waits: a number is an answer. Returns what
// the command comes to, or nothing when the word was no number and goes on
// as usual. The right answer leaves the player beyond him, the room loaded
// by `load_room`.
std::optional<Next> imp_hears(Game& g, const std::string& word, LoadRoom load_room);
// "s" typed in his room: he blocks the way out.
std::optional<Next> imp_blocks(Game& g, const TriedMove& move);
// While he waits for his answer, every line typed takes only digits (and
// l, q and s): the command prompt and the save and restore names.
bool imp_wants_digits(const GameState& s);
// After a restore, a restart or an undo: the awaited answer follows the
// state just loaded.
void resume_imp_mode(GameState& s);

}  // namespace qv
