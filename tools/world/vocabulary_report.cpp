/*
 * Lists, room by room, the nouns of the prose that a player could not refer to.
 * write_vocabulary_report has likely_nouns pick candidates from a room's words, then drops those
 * that belong to a room name, to a noun word or to the room's own scenery. The picking rests on
 * two word sets, openers and closers, which start and end a noun phrase. Both sets are in lower
 * case, so only lower-case words can match them.
 */
#include "world/vocabulary_report.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>

#include "world/prose_words.h"

namespace qv::world {

namespace {

// Words that open a noun phrase.
const std::set<std::string>& openers() {
  // Built on the first call and then kept. likely_nouns tests these words twice: one starts a
  // phrase, and it also ends the phrase before it.
  static const std::set<std::string> words = {
      "a",   "an",    "the",  "some", "its",   "his",     "her",      "their",   "your",
      "my",  "every", "each", "this", "that",  "these",   "those",    "several", "many",
      "two", "three", "four", "five", "dozen", "hundred", "thousand", "no",      "one"};
  return words;
}

// Words that end one: prepositions, conjunctions, pronouns, the verbs the
// prose leans on, and a few quantities.
const std::set<std::string>& closers() {
  // A word added here can never be reported as a noun, and it hides what follows when it comes
  // straight after an opener: "the long table" gives nothing, because "long" ends the phrase at
  // once.
  static const std::set<std::string> words = {
      "of",      "in",     "on",      "at",       "to",     "from",    "with",      "by",
      "for",     "into",   "onto",    "over",     "under",  "through", "round",     "across",
      "behind",  "beside", "between", "above",    "below",  "beneath", "towards",   "along",
      "up",      "down",   "off",     "out",      "away",   "back",    "about",     "like",
      "as",      "than",   "and",     "or",       "but",    "nor",     "so",        "if",
      "which",   "who",    "whose",   "where",    "when",   "while",   "because",   "though",
      "is",      "are",    "was",     "were",     "be",     "been",    "being",     "has",
      "have",    "had",    "do",      "does",     "did",    "will",    "would",     "can",
      "could",   "should", "must",    "may",      "might",  "it",      "they",      "you",
      "he",      "she",    "them",    "him",      "there",  "here",    "then",      "now",
      "not",     "all",    "only",    "very",     "still",  "just",    "too",       "also",
      "stands",  "stand",  "lies",    "lie",      "leads",  "lead",    "runs",      "run",
      "hangs",   "hang",   "opens",   "climbs",   "climb",  "looks",   "seems",     "appears",
      "reads",   "grows",  "grow",    "sits",     "sways",  "stretch", "stretches", "spits",
      "lean",    "leans",  "rise",    "rises",    "gapes",  "drops",   "tilts",     "shows",
      "face",    "faces",  "smells",  "smelling", "lined",  "hung",    "set",       "left",
      "painted", "carved", "made",    "covered",  "filled", "said",    "says",      "stood",
      "glows",   "lit",    "full",    "half",     "first",  "second",  "third",     "last",
      "other",   "same",   "more",    "most",     "less",   "few",     "great",     "long",
      "way",     "ways",   "side",    "end",      "middle", "corner",  "top",       "edge",
      "north",   "south",  "east",    "west",     "up",     "down"};
  return words;
}

// The words of the rooms' names: places, which a player goes to rather
// than handles.
std::set<std::string> place_words(const WorldIndex& index) {
  std::set<std::string> words;
  for (const auto& [number, room] : index.rooms) {
    for (const std::string& w : prose_words({room->name})) {
      words.insert(w);
      // Lets the prose use the singular of a place: "stables" adds "stable" as well. Just one
      // final s is cut, so "glass" adds "glas" too.
      if (w.ends_with("s")) words.insert(w.substr(0, w.size() - 1));
    }
  }
  return words;
}

// Only the last word of an entry counts, so "red button" covers "button" but not "red". same_noun
// is tried both ways round, so the order of its arguments cannot decide the match, and an entry
// without words matches nothing.
bool covered(const std::string& noun, const WorldSource& world) {
  return std::any_of(world.nouns.begin(), world.nouns.end(), [&](const WordSource& w) {
    const std::vector<std::string> parts = prose_words({w.word});
    return !parts.empty() && (same_noun(noun, parts.back()) || same_noun(parts.back(), noun));
  });
}

// A noun the room's scenery answers to.
bool scenery_names(const std::string& noun, const RoomSource& room) {
  // Stricter than covered: the last word has to be equal letter for letter, so scenery called
  // "pews" does not answer for "pew".
  return std::any_of(room.scenery.begin(), room.scenery.end(), [&](const ScenerySource& e) {
    return std::any_of(e.words.begin(), e.words.end(), [&](const std::string& w) {
      const std::vector<std::string> parts = prose_words({w});
      return !parts.empty() && noun == parts.back();
    });
  });
}

}  // namespace

// In "a worn carpet covering the floor" the run after "a" stops at "covering", leaving "carpet",
// and "the" then starts a new run that gives "floor".
std::vector<std::string> likely_nouns(const std::vector<std::string>& words) {
  std::vector<std::string> found;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!openers().count(words[i])) continue;
    std::size_t j = i + 1;
    std::string last;
    // A word in -ed or -ing after the first is a verb more often than not.
    while (j < words.size() && j < i + 4 && !openers().count(words[j]) &&
           !closers().count(words[j]) && !words[j].ends_with("ly") &&
           !(j > i + 1 && (words[j].ends_with("ed") || words[j].ends_with("ing")))) {
      // Each step overwrites the last word, so the final one stands as the noun. At most three
      // words are taken: "the old grey stone tower" ends at "stone".
      last = words[j++];
    }
    // The insert comes last in the test, so words that are too short or do not start with a letter
    // never enter the set. The cast is needed because isalpha is undefined for negative char
    // values.
    if (last.size() > 2 && std::isalpha(static_cast<unsigned char>(last[0])) &&
        seen.insert(last).second) {
      found.push_back(last);
    }
  }
  return found;
}

void write_vocabulary_report(const WorldSource& world, const WorldIndex& index, std::ostream& out) {
  // Gathered from all rooms before the loop, so a word in one room's name is passed over in every
  // room.
  const std::set<std::string> places = place_words(index);
  int rooms_listed = 0;
  int nouns_listed = 0;
  for (const auto& [number, room] : index.rooms) {
    std::vector<std::string> missing;
    for (const std::string& noun : likely_nouns(prose_words(room_prose(*room, index)))) {
      if (!places.count(noun) && !covered(noun, world) && !scenery_names(noun, *room))
        missing.push_back(noun);
    }
    if (missing.empty()) continue;
    ++rooms_listed;
    // Repeats are dropped within one room only, so a noun missing from three rooms adds three to
    // the total.
    nouns_listed += static_cast<int>(missing.size());
    out << room_label(number) << ' ' << room->name << " (" << at_line(room->pos) << "):";
    for (std::size_t k = 0; k < missing.size(); ++k) out << (k ? ", " : " ") << missing[k];
    out << '\n';
  }
  out << nouns_listed << " noun(s) of the prose in " << rooms_listed
      << " room(s) have no noun word\n";
}

}  // namespace qv::world
