// Putting a room on the screen.
#pragma once

namespace qv {
class Game;

// Why a room is shown. An arrival describes it as the description mode
// says; "look", and a game restored after a death, describe it in full.
enum class ShowReason { arrival, look, restored };

// On arrival: loads the room's record, runs the arrival events, shows it.
void describe_room(Game& g, ShowReason reason = ShowReason::arrival);
// Shows the current room in its present state (the body of "look").
void show_room(Game& g, ShowReason reason);
// A dark room the lamp has just lit: shown as "look" shows it, and seen.
void show_lit_room(Game& g);

}  // namespace qv
