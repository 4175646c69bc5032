// A small vocabulary for the parser tests, made in code: synonyms, a verb
// of two words, nouns that begin with other nouns, the words for
// everything and the keys.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/fixed_tables.h"
#include "data/word_file.h"
#include "state/catalogue.h"
#include "state/game_state.h"

namespace qv::parser_test {

// Falls within the 80 objects that parser_words creates, so the number has an object behind it.
inline constexpr int key_ring = 60;
inline constexpr int nowhere = 199;

// An empty list stands for the default nouns, so a caller can't ask for a vocabulary without
// nouns. The order given is kept, and it matters: when a phrase begins with several noun words,
// the last one listed wins.
inline WordFile parser_words(std::vector<std::pair<std::string, int>> nouns = {}) {
  WordFile f;
  // The order counts here too: "take" directly before "get" is what lets the bare verb test find
  // "takeget" across two words.
  f.verbs = {{"take", verbs::take},
             {"get", verbs::take},
             {"pick up", verbs::take},
             {"drop", verbs::drop},
             {"put", verbs::put},
             {"examine", verbs::examine},
             {"look under", verbs::look_under},
             {"look inside", verbs::look_inside},
             {"open", verbs::open},
             {"turn", verbs::turn},
             {"go", verbs::go},
             {"say", verbs::say},
             {"unlock", verbs::unlock},
             {"ask", verbs::ask}};
  if (nouns.empty()) {
    nouns = {{"lamp", objects::lamp},
             {"all", objects::everything},
             {"everything", objects::everything},
             {"box", objects::knapsack},
             {"rope", objects::rope},
             {"table", objects::rope_surface},
             {"door", objects::door},
             {"dial", objects::dial},
             {"key", objects::generic_key},
             {"key ring", key_ring},
             {"silver", objects::silver_key},
             {"gold", objects::gold_key}};
  }
  for (auto& [word, number] : nouns) f.nouns.push_back({word, number});
  for (int i = 1; i <= 80; ++i) {
    WordFile::Object o;
    o.name = "thing " + std::to_string(i);
    // The column numbers start at 1 and the array at 0, hence the minus one. Each object starts
    // out at nowhere, so a test places just those it needs.
    o.columns[col::location - 1] = nowhere;
    f.objects.push_back(o);
  }
  for (int r = 1; r <= max_rooms; ++r) f.room_names.push_back("Room " + std::to_string(r));
  return f;
}

// Leaves the player in the start room with the fixed tables and the word file loaded. Pass a
// different word file to try another noun order.
inline void fill_parser_state(GameState& s, const WordFile& words = parser_words()) {
  fill_fixed_tables(s.vocab);
  apply_word_file(words, s);
  s.current_room = rooms::start;
}

}  // namespace qv::parser_test
