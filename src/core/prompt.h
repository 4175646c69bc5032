// Reading a command line at the ">" prompt, and a plain line for a name.
#pragma once

namespace qv {
class Game;

// The ">" prompt: prints it, edits a line into command_text and shifts
// current_line into previous_line.
void read_command_line(Game& g);
// The editor alone (the save and restore names): command_text only.
void read_plain_line(Game& g);

}  // namespace qv
