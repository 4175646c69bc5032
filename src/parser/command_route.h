// Recognising a whole command: the verb, the noun phrase, a preposition or
// an exclusion, the object and the keys, and so the one handler the
// command goes to. Nothing is printed.
#pragma once

#include "parser/command.h"
#include "state/game_state.h"

namespace qv {

// Runs the recognition steps of the turn loop on command_text and returns
// the command with the route it takes. Only last_noun changes in the state:
// a command that names one object makes it the new "it".
Command route_command(GameState& s);

// The verb-and-preposition patterns, numbered as the turn loop hands them
// to their handlers.
namespace patterns {
inline constexpr int put_in = 1;
inline constexpr int put_on = 2;
inline constexpr int put_under = 3;
inline constexpr int take_from = 4;
inline constexpr int kill_with = 5;
inline constexpr int ask_about = 6;
inline constexpr int fill_with = 7;
inline constexpr int go_to = 8;
inline constexpr int lock_with = 9;
inline constexpr int unlock_with = 10;
inline constexpr int turn_to = 11;
inline constexpr int put_through = 12;
inline constexpr int other = 13;  // any other verb and preposition
}  // namespace patterns

// The pattern for a verb and a preposition.
int choose_pattern(int verb, int prep);

}  // namespace qv
