/*
 * Shows special texts before restoring the room's own, and turns verbs into moves by rewriting the
 * command.
 */
#include "verbs/presence.h"

#include "core/texts.h"
#include "describe/room.h"
#include "describe/room_record.h"

namespace qv {

void show_record(Game& g, int t) {
  show_text(g, t);
  load_room_text(g);
}

Next redirect(Game& g, const std::string& direction_word) {
  g.s.command_text = direction_word;
  return Next::parse;
}

}  // namespace qv
