/*
 * Rewrites a command in place so that an existing route can take it. The walk is tried before
 * prepositions are looked for, the other readings after, since they depend on whether one was
 * found. Each reading tests all its conditions before it changes a field, so a refused one leaves
 * the command whole.
 */
#include "parser/halfway.h"

#include <algorithm>
#include <string_view>

#include "parser/recognition.h"
#include "state/catalogue.h"
#include "state/whereabouts.h"

namespace qv {
namespace {

constexpr std::string_view stair_words[] = {"stairs", "stair", "staircase", "stairway",
                                            "steps",  "step",  "ladder"};

bool ends_in_stairs(std::string_view phrase) {
  const auto blank = phrase.rfind(' ');
  const std::string_view last = blank == std::string_view::npos ? phrase : phrase.substr(blank + 1);
  return std::find(std::begin(stair_words), std::end(stair_words), last) != std::end(stair_words);
}

bool puts_or_drops(const Command& c) {
  return c.verb == verbs::put || c.verb == verbs::drop;
}

// The way a walk on the stairs takes: the one said, else up, else down.
int stair_direction(const GameState& s, const Command& c) {
  // A direction that was said wins without a look at the exits; they decide only when none was.
  // The "up" may be part of the verb word, which is already cut from the text.
  if (c.text.starts_with("up ") || c.verb_text.ends_with(" up")) return directions::up;
  if (c.text.starts_with("down ")) return directions::down;
  if (s.exits[directions::up] != 0) return directions::up;
  if (s.exits[directions::down] != 0) return directions::down;
  return 0;
}

}  // namespace

bool read_as_walk(const GameState& s, Command& c) {
  if ((c.verb != verbs::climb && c.verb != verbs::go) || !ends_in_stairs(c.text)) return false;
  const int d = stair_direction(s, c);
  if (d == 0) return false;
  c.verb = verbs::go;
  c.text = d == directions::up ? "up" : "down";
  // Set here because the caller returns at once after a walk and never reaches replace_it, which
  // fills it otherwise.
  c.noun_text = c.text;
  return true;
}

void read_down_the_opening(const Vocabulary& v, Command& c) {
  static constexpr std::string_view down = " down ";
  const auto at = c.text.find(down);
  if (!puts_or_drops(c) || at == std::string::npos) return;
  // For "lamp down chute" the hit is at 4 and the second phrase starts at 4 + 6 = 10, "chute".
  const std::string second = c.text.substr(at + down.size());
  if (phrase_object(v, second) != objects::opening) return;
  c.has_prep = true;
  c.prep = preps::through;
  c.prep_text = "down";
  c.first_phrase = c.text.substr(0, at);
  c.second_phrase = second;
}

void read_into_the_opening(const Vocabulary& v, Command& c) {
  if (!puts_or_drops(c) || (c.prep != preps::in && c.prep != preps::through)) return;
  if (phrase_object(v, c.second_phrase) != objects::opening) return;
  // choose_pattern has a row for put with through but none for drop, which would end as
  // patterns::other.
  c.verb = verbs::put;
  c.prep = preps::through;
}

bool read_onto_the_dais(const GameState& s, Command& c) {
  if (!puts_or_drops(c) || c.prep != preps::on) return false;
  if (phrase_object(s.vocab, c.second_phrase) != objects::dais || !is_here(s, objects::dais)) {
    return false;
  }
  c.verb = verbs::drop;
  // The caller runs replace_it again on this: in "it on dais" the "it" was not yet the whole
  // phrase.
  c.text = c.first_phrase;
  c.has_prep = false;
  c.prep = 0;
  c.prep_text.clear();
  c.first_phrase.clear();
  c.second_phrase.clear();
  return true;
}

}  // namespace qv
