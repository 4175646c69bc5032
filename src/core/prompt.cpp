/*
 * Reads typed lines into the game's state through the line editor; only the prompted kind touches
 * the history and the previous line.
 */
#include "core/prompt.h"

#include "console/line_editor.h"
#include "core/game.h"

namespace qv {

void read_command_line(Game& g, PromptKind kind, bool digits_only) {
  if (kind == PromptKind::command && digits_only) kind = PromptKind::number;
  g.out.set_role(ColourRole::prompt);
  g.out.print_text(">");
  g.s.command_text = edit_line(g.out, kind, digits_only, &g.lines_typed);
  g.lines_typed.add(g.s.command_text);
  // Must run before current_line is overwritten, or both would hold the new line.
  g.s.previous_line = g.s.current_line;
  g.s.current_line = g.s.command_text;
}

void read_plain_line(Game& g, PromptKind kind, bool digits_only) {
  g.s.command_text = edit_line(g.out, kind, digits_only);
}

}  // namespace qv
