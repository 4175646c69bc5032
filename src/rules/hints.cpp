// Which puzzle a hint is about: the engine knows where each puzzle is met
// and when it is solved; the world's texts give the words.
#include "rules/hints.h"

#include <iterator>

#include "core/reply.h"
#include "core/texts.h"
#include "state/catalogue.h"
#include "state/doors.h"
#include "state/whereabouts.h"

namespace qv {
namespace {

struct HintChain {
  bool (*met)(const GameState& s);  // the puzzle is met where the player is
  bool (*solved)(const GameState& s);
  int first_text;  // the nudge; the push and the answer follow it
};

// Met in one room, or in either of two.
template <int Room, int AlsoRoom = 0>
bool in_room(const GameState& s) {
  return s.current_room == Room || (AlsoRoom != 0 && s.current_room == AlsoRoom);
}
template <int First, int Last>
bool in_rooms(const GameState& s) {
  return s.current_room >= First && s.current_room <= Last;
}
// At the maze's entrance, where it stands, or in its shifting rooms.
bool at_the_maze(const GameState& s) {
  return is_here(s, objects::entrance_south) ||
         in_rooms<rooms::shifting_first, rooms::shifting_last>(s);
}
// Wherever the rug or the altar is.
bool with_rug_or_altar(const GameState& s) {
  return is_present(s, objects::rug) || is_here(s, objects::altar);
}

bool rod_fetched(const GameState& s) {
  return s.location(objects::rod) != rooms::garment_needed;
}
bool lever_pulled(const GameState& s) {
  return s.lever_pulled;
}
bool hatch_open(const GameState& s) {
  return s.hatch_open;
}
bool bridge_made(const GameState& s) {
  return s.brazbor_said;
}
bool passage_opened(const GameState& s) {
  return s.passage_opened;
}
bool witch_sweetened(const GameState& s) {
  return s.kraznya_said;
}
bool unlocked(const GameState& s, int room) {
  return !s.door_locked[room];
}
bool dial_door_unlocked(const GameState& s) {
  return unlocked(s, rooms::dial_door);
}
bool nursery_unlocked(const GameState& s) {
  return unlocked(s, rooms::strange_key_door);
}
bool balance_tipped(const GameState& s) {
  return s.balance_tipped;
}
bool counting_house_unlocked(const GameState& s) {
  return unlocked(s, rooms::gold_key_door);
}
bool maze_walked(const GameState& s) {
  return s.room_visited[rooms::maze_heart];
}
// The pyramid, where the cube lands, has been taken from there.
bool pyramid_reached(const GameState& s) {
  return s.location(objects::pyramid) != rooms::pyramid_range_first;
}
// The lamp waits below the chute, or it is too late to need it there.
bool light_below(const GameState& s) {
  return s.location(objects::lamp) == rooms::opening_landing || pyramid_reached(s);
}
// Laid on the altar, the rug ends the game: while it plays, it is unsolved.
bool never(const GameState&) {
  return false;
}

// The first record of chain k: the first chains from hints_first, the rest
// from more_hints_first.
constexpr int first_block = (texts::hints_last - texts::hints_first + 1) / texts::hint_steps;
constexpr int chain_text(int k) {
  return k < first_block ? texts::hints_first + k * texts::hint_steps
                         : texts::more_hints_first + (k - first_block) * texts::hint_steps;
}

// Tried in this order; the rug comes last, as it is met wherever it is carried.
constexpr HintChain chains[] = {
    {in_room<rooms::cellar_foot, rooms::garment_needed>, rod_fetched, chain_text(0)},
    {in_room<rooms::panel_room>, lever_pulled, chain_text(1)},
    {in_room<rooms::hatch_above, rooms::hatch_room>, hatch_open, chain_text(2)},
    {in_room<rooms::chasm_near>, bridge_made, chain_text(3)},
    {in_room<rooms::passage_room>, passage_opened, chain_text(4)},
    {in_room<rooms::witch_room>, witch_sweetened, chain_text(5)},
    {in_room<rooms::dial_door>, dial_door_unlocked, chain_text(6)},
    {in_room<rooms::strange_key_door>, nursery_unlocked, chain_text(7)},
    {in_rooms<rooms::balance_approach, rooms::balance_137>, balance_tipped, chain_text(8)},
    {in_room<rooms::gold_key_door>, counting_house_unlocked, chain_text(9)},
    {at_the_maze, maze_walked, chain_text(10)},
    {in_room<rooms::opening_room, rooms::opening_landing>, light_below, chain_text(11)},
    {in_room<rooms::strange_key_door_far, rooms::sphere_range_last>, pyramid_reached,
     chain_text(12)},
    {with_rug_or_altar, never, chain_text(13)},
};
static_assert(std::size(chains) == texts::hint_chains);
static_assert(texts::hint_chains <= hint_chain_slots);
static_assert(chain_text(texts::hint_chains - 1) + texts::hint_steps - 1 == texts::more_hints_last);

}  // namespace

bool is_hint_word(std::string_view word) {
  return word == "hint" || word == "hints";
}

Next give_hint(Game& g) {
  GameState& s = g.s;
  for (int k = 0; k < texts::hint_chains; ++k) {
    const HintChain& c = chains[k];
    if (!c.met(s) || c.solved(s)) continue;
    num& shown = s.hints_shown[k + 1];
    if (shown < texts::hint_steps) ++shown;
    show_text(g, c.first_text + shown - 1);
    return Next::top;
  }
  return reply(g, replies::nothing_to_hint);
}

}  // namespace qv
