// The panel of room 57: its buttons, its lever and the doorway they rule.
#pragma once

#include <optional>

#include "core/game.h"
#include "rules/barring.h"

namespace qv {

// The place (1 to 5) of a panel button in the sequence, or 0.
int panel_button_position(int object);
// A press of the button at `position`: it counts, or it spoils the sequence.
void press_panel_button(GameState& s, int position);
// The lever: the sequence done, it reveals the shimmering object; not, it
// kills.
Next pull_lever(Game& g);
// The rod put into its socket (contents code `code`) lets the first button
// count; taken out of anything, it no longer does.
void note_rod_put(GameState& s, int object, int code);
void note_rod_taken(GameState& s, int object);
// True on the arrival in room 18 from 57 once the lever has worked: the
// big black thing fills the doorway behind the player.
bool lever_shuts_doorway(const GameState& s);
// The doorway between rooms 18 and 57: what a move comes to when it is
// stopped there, or nothing.
std::optional<Next> panel_bars(Game& g, const TriedMove& move);

}  // namespace qv
