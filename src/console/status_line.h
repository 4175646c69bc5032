// The status bar on the top row: the room's name, the score and the moves.
#pragma once

#include <string_view>

#include "console/screen.h"

namespace qv {

// Row 1: the room's name, the score and the moves, in the status colours.
// Leaves the cursor where it was (nothing scrolls) and the colours at the
// text colours.
void draw_status_line(Screen& screen, std::string_view room_name, int score, int moves);
// Row 1 holding a notice in the status colours instead, the same way.
void draw_status_notice(Screen& screen, std::string_view text);

}  // namespace qv
