// The cheese cellar and the gasmask it asks for.
#include "rules/cellar.h"

#include "core/texts.h"
#include "state/catalogue.h"

namespace qv {

void check_garment(GameState& s) {
  const bool protected_ = s.garment_worn;
  s.room_alt[rooms::garment_needed] = protected_ ? 1 : 0;
  s.player_dead = !protected_;
}

bool cellar_unmasks(Game& g) {
  GameState& s = g.s;
  if (s.current_room != rooms::garment_needed || s.garment_worn || s.player_dead) return false;
  s.room_alt[rooms::garment_needed] = 0;
  s.player_dead = true;
  show_text(g, texts::cellar_unmasked);
  return true;
}

}  // namespace qv
