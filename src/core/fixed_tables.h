// The tables the program carries itself rather than reading from the data
// files: direction words, the Number Imp's answers and laughs, the
// prepositions and the list of meta-command words.
#pragma once

#include <string_view>

namespace qv {

struct Vocabulary;

// "01again02inventory...21delete": each word after its two-digit number.
inline constexpr std::string_view meta_verbs =
    "01again02inventory03look04wait05score06save07restore08quit08stop08end09help"
    "10sleep11swear11damn11blast12jump13restart14color15verbose16brief17superbrief"
    "18author19version20games21delete";
static_assert(meta_verbs.size() == 184);

// Fills direction_word, direction_name, imp_answers, imp_laughs, the 22
// prepositions (and prep_count) and meta_verb_list.
void fill_fixed_tables(Vocabulary& v);

}  // namespace qv
