/*
 * Gathers the puzzles' bar functions in one constant table; the span barring_rules returns stays
 * valid throughout the run, as the table is static.
 */
#include "rules/barring.h"

#include "rules/balance.h"
#include "rules/imp.h"
#include "rules/magic_words.h"
#include "rules/panel.h"
#include "rules/witch.h"

namespace qv {
namespace {

constexpr BarringRule rules[] = {
    {"the Number Imp", imp_blocks}, {"the panel's doorway", panel_bars},
    {"the Balance", balance_bars},  {"the chasm", chasm_bars},
    {"the witch", witch_bars},
};

}  // namespace

std::span<const BarringRule> barring_rules() {
  return rules;
}

}  // namespace qv
