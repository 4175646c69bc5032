// The name an object shows: the world's name, with the mark its state adds
// (the lamp lit, the knapsack or the garment worn). World names never
// change in play; every list, reply and saved game shows this one.
#pragma once

#include <string>
#include <string_view>

#include "state/game_state.h"

namespace qv {

inline constexpr std::string_view lit_mark = " (providing light)";
inline constexpr std::string_view worn_mark = " (being worn)";

// The mark object i can carry, or empty for an object that carries none.
std::string_view name_mark(int i);

// The world's name of object i, marked when its state says so.
std::string display_name(const GameState& s, int i);

}  // namespace qv
