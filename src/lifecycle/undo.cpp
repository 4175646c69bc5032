#include "lifecycle/undo.h"

#include <string_view>

#include "core/reply.h"
#include "describe/room.h"
#include "rules/imp.h"

namespace qv {

bool asks_for_undo(const GameState& s) {
  // As views, so that a line of another length is told at once.
  static constexpr std::string_view undo_word = "undo";
  return std::string_view(s.command_text) == undo_word && !s.imp_active;
}

void undo_move(Game& g, const std::string& current_before, const std::string& previous_before) {
  GameState& s = g.s;
  s.current_line = current_before;
  s.previous_line = previous_before;
  const std::optional<SavedPart> before = g.undo.pop();
  if (!before) {
    g.out.print_line(replies::cannot_undo);
    return;
  }
  put_back_saved_part(*before, s);
  resume_imp_mode(s);
  s.room_visited[s.current_room] = 0;
  describe_room(g);
  // Describing may count or mark things (a visit, room 25's tally): the
  // state is put back as it was once more, and the pass that follows
  // counts the move it was at.
  put_back_saved_part(*before, s);
  s.moves = static_cast<num>(s.moves - 1);
}

}  // namespace qv
