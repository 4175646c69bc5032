// The points the game pays for deeds rather than for treasure carried:
// with the treasures' points they make up the full score.
#pragma once

#include "state/game_state.h"

namespace qv::score_events {

inline constexpr int document_read = 20;  // the parchment, and the scroll, understood
inline constexpr int potion_drunk = 10;
inline constexpr int potion_reward = 10;  // room 25 tells of the potion's work
inline constexpr int total = 2 * document_read + potion_drunk + potion_reward;

// What the treasures must be worth together for the full score.
inline constexpr int treasure_points = max_score_value - total;

}  // namespace qv::score_events
