/*
 * Copies tables fixed at compile time into the vocabulary, turning each string view into a string
 * the vocabulary owns. Nothing is read from disk and nothing here can be refused at run time: a
 * table's size is checked while compiling.
 */
#include "core/fixed_tables.h"

#include <array>
#include <utility>

#include "state/catalogue.h"
#include "state/direction_words.h"
#include "state/game_state.h"

namespace qv {
namespace {

constexpr std::array<num, imp_question_count> imp_answer_values = {73, 3120, 496, 840, 24};

constexpr std::array<std::string_view, imp_laugh_count> imp_laugh_words = {
    "giggles",
    "chortles",
    "convulses himself",
    "guffaws",
    "sniggers",
    "titters",
    "splits his sides with laughter",
    "creases himself"};

// In table order: where several occur in a phrase, the last entry wins.
constexpr std::array<std::pair<std::string_view, int>, 22> prepositions = {{
    {"in", preps::in},
    {"inside", preps::in},
    {"into", preps::in},
    {"in to", preps::in},
    {"on", preps::on},
    {"on to", preps::on},
    {"onto", preps::on},
    {"upon", preps::on},
    {"from", preps::from},
    {"out of", preps::from},
    {"from inside", preps::from},
    {"with", preps::with},
    {"using", preps::with},
    {"from under", preps::from_under},
    {"from below", preps::from_under},
    {"from behind", preps::from_behind},
    {"under", preps::under},
    {"below", preps::under},
    {"about", preps::about},
    {"to", preps::to},
    {"to the", preps::to},
    {"through", preps::through},
}};
// The fill loop below has no bounds check of its own, so a table that outgrows prep_slots has to
// stop the build.
static_assert(prepositions.size() <= prep_slots);

}  // namespace

void fill_fixed_tables(Vocabulary& v) {
  // The vocabulary counts from 1 and the arrays from 0, so slot d takes entry d - 1 and slot 0 is
  // left as it was.
  for (int d = 1; d <= direction_count; ++d) {
    v.direction_word[d] = std::string(directions::short_words[d - 1]);
    v.direction_name[d] = std::string(directions::long_names[d - 1]);
  }
  for (int i = 1; i <= imp_question_count; ++i) v.imp_answers[i] = imp_answer_values[i - 1];
  for (int i = 1; i <= imp_laugh_count; ++i) v.imp_laughs[i] = std::string(imp_laugh_words[i - 1]);
  for (int i = 1; i <= static_cast<int>(prepositions.size()); ++i) {
    // Word and code share a slot: prep_word[9] is "from" and prep_code[9] is preps::from. The
    // table's order is carried over unchanged because it decides which entry wins.
    v.prep_word[i] = std::string(prepositions[i - 1].first);
    v.prep_code[i] = static_cast<num>(prepositions[i - 1].second);
  }
  // Taken from the table, 22 at present, so it follows when an entry is added.
  v.prep_count = static_cast<num>(prepositions.size());
  v.meta_verb_list = std::string(meta_verbs);
}

}  // namespace qv
