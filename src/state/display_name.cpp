/*
 * Builds the shown name afresh at each call from the vocabulary's name and the state's flags, so
 * nothing needs stripping when a flag clears.
 */
#include "state/display_name.h"

#include "state/catalogue.h"

namespace qv {
namespace {

// An object given a case here needs its mark in name_mark too, or display_name appends nothing.
bool marked(const GameState& s, int i) {
  switch (i) {
    case objects::lamp:
      return s.lamp_lit;
    case objects::knapsack:
      return s.knapsack_worn;
    case objects::garment:
      return s.garment_worn;
    default:
      return false;
  }
}

}  // namespace

std::string_view name_mark(int i) {
  if (i == objects::lamp) return lit_mark;
  if (i == objects::knapsack || i == objects::garment) return worn_mark;
  return {};
}

std::string display_name(const GameState& s, int i) {
  std::string name = s.vocab.object_name[i];
  if (marked(s, i)) name += name_mark(i);
  return name;
}

}  // namespace qv
