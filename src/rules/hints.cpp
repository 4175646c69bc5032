// Which puzzle a hint is about: the engine knows where each puzzle is met
// and when it is solved; the world's texts give the words.
#include "rules/hints.h"

#include <iterator>

#include "core/reply.h"
#include "core/texts.h"
#include "state/catalogue.h"
#include "state/doors.h"

namespace qv {
namespace {

struct HintChain {
  int room;       // where the puzzle is met
  int also_room;  // a second place it is met, or 0
  bool (*solved)(const GameState& s);
};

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

// In the order of the hint texts, three records each from hints_first.
constexpr HintChain chains[] = {
    {rooms::cellar_foot, rooms::garment_needed, rod_fetched},
    {rooms::panel_room, 0, lever_pulled},
    {rooms::hatch_above, rooms::hatch_room, hatch_open},
    {rooms::chasm_near, 0, bridge_made},
    {rooms::passage_room, 0, passage_opened},
    {rooms::witch_room, 0, witch_sweetened},
    {rooms::dial_door, 0, dial_door_unlocked},
    {rooms::strange_key_door, 0, nursery_unlocked},
};
static_assert(std::size(chains) == texts::hint_chains);
static_assert(texts::hint_chains <= hint_chain_slots);

bool met_here(const HintChain& c, int room) {
  return c.room == room || (c.also_room != 0 && c.also_room == room);
}

}  // namespace

bool is_hint_word(std::string_view word) {
  return word == "hint" || word == "hints";
}

Next give_hint(Game& g) {
  GameState& s = g.s;
  for (int k = 0; k < texts::hint_chains; ++k) {
    const HintChain& c = chains[k];
    if (!met_here(c, s.current_room) || c.solved(s)) continue;
    num& shown = s.hints_shown[k + 1];
    if (shown < texts::hint_steps) ++shown;
    show_text(g, texts::hints_first + k * texts::hint_steps + shown - 1);
    return Next::top;
  }
  return reply(g, replies::nothing_to_hint);
}

}  // namespace qv
