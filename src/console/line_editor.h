// The game's own line editor: single keys, a block cursor, letters echoed
// as capitals and stored in lower case, at most 75 characters.
#pragma once

#include <string>

#include "console/keyboard.h"
#include "console/line_history.h"
#include "console/screen.h"

namespace qv {

inline constexpr int max_line_length = 75;

// Edits one line at the cursor and returns it (never empty). With
// digits_only, only digits and the letters l, q and s are accepted. Given
// a history (and not digits_only), Up and Down recall its lines.
std::string edit_line(Screen& screen, Keyboard& keyboard, bool digits_only,
                      const LineHistory* history = nullptr);

}  // namespace qv
