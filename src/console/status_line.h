// The status bar on the top row: the room's name, the score and the moves.
#pragma once

#include <string_view>

#include "console/screen.h"

namespace qv {

// Row 1: the room's name, the score and the moves, in the status colours.
// Leaves the cursor where it was (nothing scrolls) and the colours at the
// text colours.
void draw_status_line(Screen& screen, std::string_view room_name, int score, int moves);

}  // namespace qv
