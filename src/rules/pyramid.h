// The pyramid and its door: the pyramid in its holder (object 62) unlocks
// the door of rooms 23 and 115; taken out again, the door locks and shuts
// on the next arrival.
#pragma once

namespace qv {
struct GameState;

// On every arrival: the door follows where the pyramid is.
void check_pyramid(GameState& s);
// After putting things in a holder: the pyramid put in its holder is noted.
void note_pyramid_put(GameState& s);
// After taking things out: the pyramid taken back into the hands is noted.
void note_pyramid_taken(GameState& s);

}  // namespace qv
