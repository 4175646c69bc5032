// Reading a command line at the ">" prompt, and a plain line for a name.
#pragma once

#include "console/output_events.h"

namespace qv {
class Game;

// The ">" prompt: prints it, edits a line into command_text and shifts
// current_line into previous_line. With digits_only (the Number Imp waits
// for a number) the line takes only digits and the letters l, q and s, and
// the command prompt is his number question.
void read_command_line(Game& g, PromptKind kind, bool digits_only);
// The editor alone (the save and restore names): command_text only.
void read_plain_line(Game& g, PromptKind kind, bool digits_only);

}  // namespace qv
