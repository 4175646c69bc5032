// The panel of room 57: its five buttons pressed in the one order that works
// (the rod in the socket first), the lever that pays for the order or kills,
// and the guarded doorway the lever rules.
#include "rules/panel.h"

#include <array>

#include "core/reply.h"
#include "core/texts.h"
#include "state/catalogue.h"

namespace qv {
namespace {

using namespace objects;

// The panel's buttons in the one order that works.
constexpr std::array<int, button_sequence_length> button_sequence = {
    panel_button_first, panel_button_second, panel_button_third, panel_button_fourth,
    panel_button_fifth};

// A press succeeds while it and every later button are still undone and
// nothing has gone wrong since; the first button needs the rod instead.
bool press_succeeds(const GameState& s, int position) {
  if (s.button_spare) return false;
  if (position == 1 ? !s.rod_inserted : s.button_error) return false;
  for (int p = position; p <= button_sequence_length; ++p) {
    if (s.button_done[p]) return false;
  }
  return true;
}

bool sequence_complete(const GameState& s) {
  for (int p = 1; p <= button_sequence_length; ++p) {
    if (!s.button_done[p]) return false;
  }
  return !s.button_error && s.rod_inserted && s.button_presses == button_sequence_length;
}

}  // namespace

int panel_button_position(int i) {
  for (int p = 0; p < button_sequence_length; ++p) {
    if (button_sequence[p] == i) return p + 1;
  }
  return 0;
}

void press_panel_button(GameState& s, int position) {
  s.button_presses = static_cast<num>(s.button_presses + 1);
  if (press_succeeds(s, position)) {
    s.button_error = false;
    s.button_done[position] = true;
  } else {
    s.button_error = true;
  }
}

Next pull_lever(Game& g) {
  GameState& s = g.s;
  if (s.lever_pulled) return reply(g, replies::click);
  if (!sequence_complete(s)) {
    show_text(g, texts::lever_kills);
    return Next::death;
  }
  s.lever_pulled = true;
  s.obj(shimmering_object, col::listed) = 1;
  s.obj(shimmering_object, col::portable) = 1;
  show_text(g, texts::lever_works);
  load_text(g, texts::inscription_room_after);
  return Next::top;
}

void note_rod_put(GameState& s, int object, int code) {
  if (object == rod && code == loc::in_socket) s.rod_inserted = true;
}

void note_rod_taken(GameState& s, int object) {
  if (object == rod) s.rod_inserted = false;
}

bool lever_shuts_doorway(const GameState& s) {
  return s.previous_room == rooms::panel_room && s.current_room == rooms::guarded_doorway &&
         s.lever_pulled;
}

std::optional<Next> panel_bars(Game& g, const TriedMove& move) {
  const GameState& s = g.s;
  const int here = move.here;
  const int to = move.to;
  if (here == rooms::guarded_doorway && to == rooms::panel_room && s.lever_pulled) {
    return reply(g, replies::black_thing);
  }
  if (here == rooms::panel_room && to == rooms::guarded_doorway && !s.lever_pulled) {
    show_text(g, texts::leave_panel_room_fatal);
    return Next::death;
  }
  return std::nullopt;
}

}  // namespace qv
