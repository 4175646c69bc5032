/*
 * Finds words that the game's matching rules would hide, confuse or make impossible to type, and
 * reports them against their place in the source. The finders work on plain lists of words and
 * return pairs of indices, which the reporting half turns back into source entries. Each word's
 * own form is checked first, verbs then nouns, and the clashes between words of one list come
 * after. Verbs are never compared with nouns.
 */
#include "world/vocabulary.h"

#include "world/world_index.h"

namespace qv::world {

namespace {

// Equal words begin one another, so callers must tell a duplicate from a true prefix themselves.
// An empty start begins every word.
bool begins_with(const std::string& word, const std::string& start) {
  return word.size() >= start.size() && word.compare(0, start.size(), start) == 0;
}

}  // namespace

// Compares each word with the earlier ones only, since a longer verb placed before its prefix is
// still reached. With "go", "got" the result is {hidden_verb, 1, 0}; with "got", "go" there is
// none.
std::vector<VocabularyFinding> verb_findings(const std::vector<std::string>& words) {
  std::vector<VocabularyFinding> found;
  for (std::size_t j = 0; j < words.size(); ++j) {
    for (std::size_t i = 0; i < j; ++i) {
      if (begins_with(words[j], words[i])) {
        found.push_back(
            {words[j] == words[i] ? WordFinding::listed_twice : WordFinding::hidden_verb, j, i});
        // Stopping at the first clash keeps it to one finding per word.
        break;
      }
    }
  }
  return found;
}

// Three passes look for the clashes in order of precedence: a duplicate, then a word that begins
// with another, then one that holds an earlier one. The flag `reported` ends the later passes, so
// each word gets one finding at most.
std::vector<VocabularyFinding> noun_findings(const std::vector<std::string>& words,
                                             const std::vector<int>& objects) {
  // An index past the end of `objects` matches nothing, so with the default empty list no two
  // words share an object.
  const auto same_object = [&](std::size_t a, std::size_t b) {
    return a < objects.size() && b < objects.size() && objects[a] == objects[b];
  };
  std::vector<VocabularyFinding> found;
  for (std::size_t j = 0; j < words.size(); ++j) {
    const std::string& w = words[j];
    bool reported = false;
    for (std::size_t i = 0; i < j && !reported; ++i) {
      if (w == words[i]) {
        found.push_back({WordFinding::listed_twice, j, i});
        reported = true;
      }
    }
    // Looks at the whole list, later words included, because this clash is wrong in either order.
    // Copies of the word itself are passed over: they belong to the first pass.
    for (std::size_t i = 0; i < words.size() && !reported; ++i) {
      if (i != j && words[i] != w && begins_with(w, words[i]) && !same_object(i, j)) {
        found.push_back({WordFinding::noun_begins, j, i});
        reported = true;
      }
    }
    // Also catches the pairs of one object that the second pass let through. For "red", "red
    // button", both of object 7, it gives {noun_contains, 1, 0}; with the longer word first
    // nothing is reported.
    for (std::size_t i = 0; i < j && !reported; ++i) {
      if (words[i] != w && w.find(words[i]) != std::string::npos) {
        found.push_back({WordFinding::noun_contains, j, i});
        reported = true;
      }
    }
  }
  return found;
}

std::string untypable_word(const std::string& word) {
  // Must come first, because front() and back() below need at least one character.
  if (word.empty()) return "the word is empty";
  for (const char c : word) {
    // Where char is signed, bytes above 0x7F are negative; the cast puts them above 0x7E, so they
    // are refused.
    const auto u = static_cast<unsigned char>(c);
    if (c >= 'A' && c <= 'Z') return "it holds a capital letter, and players type in lower case";
    if (u < 0x20 || u > 0x7E) return "it holds a character that cannot be typed";
  }
  if (word.front() == ' ' || word.back() == ' ') return "it begins or ends with a blank";
  if (word.find("  ") != std::string::npos) return "it holds two blanks in a row";
  if (word.size() > static_cast<std::size_t>(line_width))
    return "it is longer than the 75 characters of a command line";
  return "";
}

std::string word_lost_in_tidying(const std::string& word) {
  if (word.find('.') != std::string::npos) return "a full stop ends a command";
  // The added blanks let a filler match at either end of the word as well as inside it: "now then"
  // becomes " now then " and is caught, while "other" does not match " the ".
  const std::string padded = " " + word + " ";
  if (padded.find(" then ") != std::string::npos) return "\"then\" between blanks ends a command";
  // Filler words go only from commands of several words, but a word that
  // holds one always comes in such a command.
  if (word.find(' ') != std::string::npos) {
    if (padded.find(" the ") != std::string::npos) return "\"the\" is taken out of commands";
    if (padded.find(" and ") != std::string::npos) return "\"and\" is taken out of commands";
  }
  return "";
}

namespace {

std::vector<std::string> words_of(const std::vector<WordSource>& list) {
  std::vector<std::string> words;
  for (const WordSource& w : list) words.push_back(w.word);
  return words;
}

// "line 12", or "rooms.yaml:12" when the other word is in another file.
std::string where(const WordSource& w, const WordSource& other) {
  // A bare line number is enough only when both words are in one file.
  if (w.pos.file == other.pos.file) return "line " + std::to_string(other.pos.line);
  return at_line(other.pos);
}

// A word that cannot be typed is an error and is not tested further; one that tidying may break is
// only a warning.
void report_form(const std::vector<WordSource>& list, const char* kind, Diagnostics& diags) {
  for (const WordSource& w : list) {
    if (const std::string why = untypable_word(w.word); !why.empty()) {
      diags.error(w.pos,
                  std::string(kind) + " word " + quote(w.word) + " can never be typed: " + why);
    } else if (const std::string lost = word_lost_in_tidying(w.word); !lost.empty()) {
      diags.warning(w.pos,
                    std::string(kind) + " word " + quote(w.word) + " may never match: " + lost);
    }
  }
}

// `list` must be the very list the findings were made from, in the same order, since they hold
// only indices into it.
void report_findings(const std::vector<WordSource>& list,
                     const std::vector<VocabularyFinding>& found, Diagnostics& diags) {
  for (const VocabularyFinding& f : found) {
    const WordSource& w = list[f.word];
    const WordSource& o = list[f.other];
    switch (f.kind) {
      case WordFinding::listed_twice:
        diags.warning(w.pos,
                      "word " + quote(w.word) + " is listed twice (first on " + where(w, o) + ")");
        break;
      case WordFinding::hidden_verb:
        diags.warning(w.pos, "verb word " + quote(w.word) + " is hidden behind verb word " +
                                 quote(o.word) + " (" + where(w, o) +
                                 "), which comes first and begins it; list the longer word first");
        break;
      case WordFinding::noun_begins:
        // A single noun takes the last word it begins with, a list the first
        // word it holds: one wants the longer word after, the other before.
        diags.warning(w.pos, "noun word " + quote(w.word) + " begins with noun word " +
                                 quote(o.word) + " (" + where(w, o) +
                                 "): a single noun needs it listed after " + quote(o.word) +
                                 " and a list of nouns before, so no order helps; rename or "
                                 "drop one");
        break;
      case WordFinding::noun_contains:
        diags.warning(w.pos, "noun word " + quote(w.word) + " holds noun word " + quote(o.word) +
                                 " (" + where(w, o) +
                                 ") and is listed after it, so a list of nouns never finds it; "
                                 "list it first");
        break;
    }
  }
}

}  // namespace

void check_vocabulary(const WorldSource& world, Diagnostics& diags) {
  report_form(world.verbs, "verb", diags);
  report_form(world.nouns, "noun", diags);
  report_findings(world.verbs, verb_findings(words_of(world.verbs)), diags);
  // One number per noun in list order, so that same_object can use the same index for a word and
  // its object.
  std::vector<int> objects;
  for (const WordSource& w : world.nouns) objects.push_back(w.number);
  report_findings(world.nouns, noun_findings(words_of(world.nouns), objects), diags);
}

}  // namespace qv::world
