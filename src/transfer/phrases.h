// How the two-object commands read their noun phrases.
#pragma once

#include <string>

#include "state/game_state.h"

namespace qv {

// The object of the last noun word (in vocabulary order) that `phrase`
// begins with; 0 when none does. Finds the container, surface or target.
int find_container(const GameState& s, const std::string& phrase);

// "it" stands for the last noun phrase, once there is one.
std::string apply_it_rule(const GameState& s, const std::string& phrase);

// The phrase begins with "all" or with "everything".
bool is_all_command(const std::string& phrase);

// The object of the last noun word (in vocabulary order) that equals the
// whole phrase; 0 when none does.
int exact_noun(const GameState& s, const std::string& phrase);

}  // namespace qv
