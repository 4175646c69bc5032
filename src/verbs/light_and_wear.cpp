// The lamp, and the two things that can be worn.
#include "verbs/light_and_wear.h"

#include "state/catalogue.h"
#include "transfer/accounting.h"
#include "transfer/wearing.h"
#include "verbs/presence.h"

namespace qv {
namespace {

using namespace objects;

bool* worn_flag(GameState& s, int i) {
  if (i == garment) return &s.garment_worn;
  if (i == knapsack) return &s.knapsack_worn;
  return nullptr;
}

}  // namespace

Next light(Game& g, int i) {
  GameState& s = g.s;
  if (!is_held(s, i)) return must_have(g, i);
  if (i != lamp) {
    return reply(g, "I've heard of some strange people, but lighting " + name_of(g, i) + "!");
  }
  if (s.lamp_lit) return reply(g, "It's already lit.");
  s.lamp_lit = true;
  return reply(g, "Lit.");
}

Next extinguish(Game& g, int i) {
  GameState& s = g.s;
  if (!is_held(s, i)) return must_have(g, i);
  if (i != lamp) {
    return reply(g, "I don't see the sense in extinguishing " + name_of(g, i) + ".");
  }
  if (!s.lamp_lit) return reply(g, "It's already off.");
  s.lamp_lit = false;
  return reply(g, "Doused.");
}

Next wear(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (!is_held(s, i)) return reply(g, "First you must HAVE " + name_of(g, i) + "!");
  bool* flag = worn_flag(s, i);
  if (flag == nullptr) {
    return reply(g, "I've heard of some weirdos, but trying to wear " + name_of(g, i) + "!");
  }
  if (*flag) return reply(g, "You're already wearing it!");
  *flag = true;
  return reply(g, "Worn.");
}

Next remove(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (!is_held(s, i)) return reply(g, "First you must HAVE " + name_of(g, i) + "!");
  bool* flag = worn_flag(s, i);
  if (flag == nullptr) return reply(g, "How do you remove " + name_of(g, i) + "?");
  if (!*flag) return reply(g, "You're not wearing it!");
  unwear(s, i);
  return reply(g, "Removed.");
}

}  // namespace qv
