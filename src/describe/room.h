// Putting a room on the screen.
#pragma once

namespace qv {
class Game;

// On arrival: loads the room's record, runs the arrival events, shows it.
void describe_room(Game& g);
// Shows the current room in its present state (the body of "look").
void show_room(Game& g);

}  // namespace qv
