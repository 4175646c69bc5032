// The door button that swaps two locked doors, and the five-button panel
// with its lever.
#include "verbs/mechanisms.h"

#include <array>

#include "core/texts.h"
#include "state/catalogue.h"
#include "state/doors.h"
#include "verbs/presence.h"

namespace qv {
namespace {

using namespace objects;

// The panel's buttons in the one order that works.
constexpr std::array<int, button_sequence_length> button_sequence = {
    panel_button_first, panel_button_second, panel_button_third, panel_button_fourth,
    panel_button_fifth};

int sequence_position(int i) {
  for (int p = 0; p < button_sequence_length; ++p) {
    if (button_sequence[p] == i) return p + 1;
  }
  return 0;
}

// Exactly one of the doors 19/90 and 20/58 is unlocked; the locked one is
// also shut.
void swap_button_doors(GameState& s) {
  const Door& a = *door_in(rooms::button_door_a);
  const Door& b = *door_in(rooms::button_door_b);
  const bool a_opens = s.door_locked[a.side];
  const Door& locking = a_opens ? b : a;
  set_locked(s, a, !a_opens);
  set_locked(s, b, a_opens);
  shut(s, locking);
}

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

void press_button(GameState& s, int position) {
  s.button_presses = static_cast<num>(s.button_presses + 1);
  if (press_succeeds(s, position)) {
    s.button_error = false;
    s.button_done[position] = true;
  } else {
    s.button_error = true;
  }
}

bool sequence_complete(const GameState& s) {
  for (int p = 1; p <= button_sequence_length; ++p) {
    if (!s.button_done[p]) return false;
  }
  return !s.button_error && s.rod_inserted && s.button_presses == button_sequence_length;
}

Next pull_lever(Game& g) {
  GameState& s = g.s;
  if (s.lever_pulled) return reply(g, "Click.");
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

}  // namespace

Next push(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (i == room_button && s.current_room == rooms::panel_room) {
    return reply(g, "Which one - there's a choice of five!");
  }
  if (i == door_button || (i == room_button && s.current_room == rooms::room_button_room)) {
    g.out.print_line("Click.");
    swap_button_doors(s);
    return Next::top;
  }
  if (const int position = sequence_position(i); position != 0) {
    g.out.print_line("Click.");
    press_button(s, position);
    return Next::top;
  }
  if (i == lever) return reply(g, "Click.");
  return reply(g, "Why should I humour you by trying to push " + name_of(g, i) + "?");
}

Next pull(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i == lever) return pull_lever(g);
  return reply(g, "Presumably you have a reason for trying to pull " + name_of(g, i) + ".");
}

Next move(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (is_held(g.s, i)) return reply(g, "You're carrying it!");
  return reply(g, "Why would you move " + name_of(g, i) + ".");
}

}  // namespace qv
