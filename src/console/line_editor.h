// The game's own line editor: single keys, a block cursor, letters echoed
// as capitals and stored in lower case, at most 75 characters.
#pragma once

#include <string>

#include "console/line_history.h"
#include "console/output.h"

namespace qv {

inline constexpr int max_line_length = 75;

// Asks for a line of this kind and edits it from the output's keyboard,
// each step told to the output's listeners; returns the line (never
// empty). With digits_only, only digits and the letters l, q and s are
// accepted. Given a history (and not digits_only), Up and Down recall its
// lines. At the command prompt the cursor moves too: Left, Right, Home and
// End move it, typing goes in where it stands, Backspace and Delete take
// out the character before it and under it, and Ctrl-U empties the line.
std::string edit_line(Output& out, PromptKind kind, bool digits_only,
                      const LineHistory* history = nullptr);

}  // namespace qv
