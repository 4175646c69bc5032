/*
 * Checks that a world can be stored in the game's data files and played from them: counts and
 * numbers within the limits, references that lead to something, strings that survive scrambling,
 * and text that fits its lines and records. check_structure builds one StructureCheck, whose run
 * looks at the world as a whole first and then at its objects, rooms and texts one by one. The
 * world and its index are only read; findings go to the shared Diagnostics, and no check stops the
 * next. The functions that look at a single string return the first fault as text, or an empty
 * string when there is none, and leave it to the caller to add the position.
 */
#include "world/structure_check.h"

#include <cstdio>
#include <sstream>

#include "core/fixed_tables.h"
#include "data/location_codes.h"
#include "data/scramble.h"
#include "data/word_file.h"
#include "state/ambient_objects.h"
#include "state/catalogue.h"
#include "verbs/examine.h"
#include "world/catalogue_check.h"
#include "world/directions.h"

namespace qv::world {

namespace {

// A room name longer than this runs into the score in the status line.
constexpr std::size_t status_name_width = 48;

// The words recognition takes out of a noun phrase or cuts it at: the
// fillers and the prepositions.
std::vector<std::string> words_recognition_takes() {
  // The prepositions come from the game's own table, whose entries start at 1, so a change there
  // carries over by itself. "the" and "and" are written out here and have to be kept in step by
  // hand.
  Vocabulary v;
  fill_fixed_tables(v);
  std::vector<std::string> words = {"the", "and"};
  for (int i = 1; i <= v.prep_count; ++i) words.push_back(v.prep_word[i]);
  return words;
}

// A scenery word is a short noun phrase ("suit of armour").
constexpr std::size_t max_scenery_phrase_words = 3;

// Why a scenery word cannot be matched as typed, or nothing: players type
// lower case, and short noun phrases.
std::string scenery_word_fault(const std::string& word) {
  // The tests run from the simplest fault to the most particular, and the first one met is
  // returned. The later ones rely on the earlier: once the characters are checked, a blank is the
  // only space that can separate words.
  if (word.empty()) return "a scenery word is empty (words are separated by commas)";
  if (word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-' ") != std::string::npos) {
    return "a scenery word holds only lower-case letters, digits, hyphens and apostrophes";
  }
  std::vector<std::string> parts;
  std::istringstream in(word);
  for (std::string part; in >> part;) parts.push_back(part);
  if (parts.size() > max_scenery_phrase_words) return "a scenery word is at most three words";
  std::string joined;
  // Joins the parts again with single blanks. Any difference from the word as written shows a
  // blank at either end or two in a row: "old  chair" comes back as "old chair" and is refused.
  for (const std::string& part : parts) joined += (joined.empty() ? "" : " ") + part;
  if (joined != word) return "the words of a scenery word are parted by one blank, as typed";
  // Built on the first call and kept, since filling the tables for each word would repeat the same
  // work.
  static const std::vector<std::string> taken = words_recognition_takes();
  // The whole phrase is compared along with its parts, because an entry of several words in the
  // table could equal no single part.
  parts.push_back(word);
  for (const std::string& part : parts) {
    for (const std::string& t : taken) {
      if (part == t) return "recognition takes " + quote(t) + " out of a noun phrase";
    }
  }
  return "";
}

// Takes an unsigned char so that a byte above 0x7F prints as two digits; a negative char would be
// widened and print more. The result, such as 0x0A, is four characters and its end mark, which
// fits the buffer.
std::string byte_text(unsigned char c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", c);
  return buf;
}

}  // namespace

// Looks at the scrambled form because that is what gets stored: a harmless letter may turn into a
// quote or a line end there, and a quote in the plain text may turn into something else. The
// message names the plain character at the same index, which relies on scramble_word giving one
// character for each it is given. Positions are told from 1.
std::string scrambled_word_fault(const std::string& plain) {
  const std::string stored = scramble_word(plain);
  for (std::size_t k = 0; k < stored.size(); ++k) {
    const char c = stored[k];
    const char* what = c == '"'                 ? "a double quote"
                       : c == '\r' || c == '\n' ? "a line break"
                                                : nullptr;
    if (what) {
      return std::string("its scrambled form would hold ") + what + " (from the character " +
             byte_text(static_cast<unsigned char>(plain[k])) + " at position " +
             std::to_string(k + 1) + ")";
    }
  }
  return "";
}

// Accepts the bytes 0x20 to 0x7E. Positions count bytes, not letters: an e with an acute accent in
// UTF-8 is the two bytes C3 A9, so "café" is reported for the byte 0xC3 at position 4, and the
// second byte is not mentioned.
std::string unprintable_fault(const std::string& text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (c < 0x20 || c > 0x7E) {
      return std::string(c == '\t' ? "a tab" : "the byte " + byte_text(c)) + " at position " +
             std::to_string(k + 1) + " is not plain printable ASCII";
    }
  }
  return "";
}

namespace {

// Holds references to what it checks and keeps no results of its own, so one object serves for one
// run and must not outlive the world or the index.
class StructureCheck {
 public:
  StructureCheck(const WorldSource& world, const WorldIndex& index, Diagnostics& diags)
      : world_(world), index_(index), diags_(diags) {}

  // No check uses the outcome of another, so the order here affects only the order in which the
  // messages are added.
  void run() {
    check_start_up();
    check_counts();
    check_numbering();
    check_words();
    for (const auto& [n, o] : index_.objects) check_object(*o);
    for (const auto& [n, r] : index_.rooms) check_room(*r);
    for (const TextSource& t : world_.texts) check_text(t);
  }

 private:
  // What the game reads before its first prompt in any world (a complete
  // world reports these with the rest of its missing numbers).
  void check_start_up() {
    if (world_.complete) return;
    if (!index_.room(rooms::start)) {
      diags_.error(world_.origin, "room 2 is missing: the game starts there");
    }
    if (index_.text_count() < texts::empty) {
      diags_.error(world_.origin,
                   "text record 11 is missing: the game reads records 1 to 4 and 11 "
                   "at start-up (write text: \"\" for an empty one)");
    }
  }

  void check_counts() {
    const auto over = [&](const std::vector<WordSource>& list, const char* kind, int limit) {
      if (static_cast<int>(list.size()) > limit) {
        // The index `limit` counts from 0, so this is the first word past those that fit, and the
        // message points to where the surplus begins.
        diags_.error(list[static_cast<std::size_t>(limit)].pos,
                     std::string("the ") + kind + " words number " + std::to_string(list.size()) +
                         ", more than the " + std::to_string(limit) + " the game can hold");
      }
    };
    over(world_.verbs, "verb", max_verb_words);
    over(world_.nouns, "noun", max_noun_words);
    for (const ObjectSource& o : world_.objects) {
      if (o.number > max_objects) {
        diags_.error(o.pos, object_label(o.number) + ": objects are numbered 1 to " +
                                std::to_string(max_objects));
      }
    }
    for (const RoomSource& r : world_.rooms) {
      if (r.number > max_rooms) {
        diags_.error(
            r.pos, room_label(r.number) + ": rooms are numbered 1 to " + std::to_string(max_rooms));
      }
    }
    for (const TextSource& t : world_.texts) {
      // The last record a text takes is number + records - 1: text 10 with 3 records ends at 12.
      // Testing the number alone would let a long text run past the end.
      if (t.number + t.records - 1 > max_text_number) {
        diags_.error(t.pos, "text " + std::to_string(t.number) +
                                ": text records are numbered 1 to " +
                                std::to_string(max_text_number));
      }
    }
  }

  // Word.Fil holds objects and rooms 1..N in order. A complete world must
  // define every one; in a small world the compiler fills the gaps.
  void check_numbering() {
    if (!world_.complete) return;
    // Relies on the entries coming in ascending order of number. With 1, 2 and 5, `expected` is 3
    // when 5 is reached, so 3 and 4 are reported once, at entry 5, and `expected` goes on to 6.
    // Numbers after the last entry are not looked for, as nothing tells how many there should be.
    const auto gaps = [&](const auto& entries, const char* kind) {
      int expected = 1;
      for (const auto& [n, e] : entries) {
        if (n > expected) {
          std::vector<int> missing;
          for (int m = expected; m < n; ++m) missing.push_back(m);
          const bool one = missing.size() == 1;
          diags_.error(e->pos, std::string(kind) + " " + std::to_string(n) +
                                   " follows a gap: " + kind + (one ? " " : "s ") +
                                   number_ranges(missing) + (one ? " is" : " are") +
                                   " missing (the data files hold them in order from 1)");
        }
        expected = n + 1;
      }
    };
    gaps(index_.objects, "object");
    gaps(index_.rooms, "room");
  }

  void check_words() {
    for (const WordSource& w : world_.verbs) check_word_file_string(w.word, w.pos, "verb word");
    for (const WordSource& w : world_.nouns) {
      check_word_file_string(w.word, w.pos, "noun word");
      // Asked for nouns alone: their number is an object, while a verb's number was already held
      // to its range on reading.
      if (!index_.object(w.number)) {
        diags_.error(w.pos, "noun word " + quote(w.word) + " names " + object_label(w.number) +
                                ", which does not exist");
      }
    }
  }

  // Every Word.Fil string is written between double quotes on one line.
  void check_word_file_string(const std::string& s, const SourcePos& pos, const std::string& what) {
    if (const std::string fault = scrambled_word_fault(s); !fault.empty()) {
      diags_.error(pos, what + " " + quote(s) + ": " + fault);
    }
  }

  // One line of text: printable, at most 75 characters.
  bool check_line(const std::string& line, const SourcePos& pos, const std::string& what) {
    // Tells the first fault only and returns whether the line passed, so that check_room can hold
    // back its warning on width for a name already reported. An empty line passes.
    if (const std::string fault = unprintable_fault(line); !fault.empty()) {
      diags_.error(pos, what + ": " + fault);
      return false;
    }
    if (line.size() > static_cast<std::size_t>(line_width)) {
      diags_.error(pos, what + " is " + std::to_string(line.size()) +
                            " characters long, more than the 75 of a line");
      return false;
    }
    return true;
  }

  // `line_numbers` runs parallel to `lines`, so each line is reported where it stands in the
  // source. Lines beyond the limit are checked as well, and the excess is told once, at its first
  // line.
  void check_block(const TextBlock& block, std::size_t max_lines, const std::string& what) {
    for (std::size_t k = 0; k < block.lines.size(); ++k) {
      check_line(block.lines[k], {block.pos.file, block.line_numbers[k]},
                 what + ", line " + std::to_string(k + 1));
    }
    if (block.lines.size() > max_lines) {
      const std::size_t first_extra = max_lines;
      diags_.error({block.pos.file, block.line_numbers[first_extra]},
                   what + " has " + std::to_string(block.lines.size()) + " lines, more than the " +
                       std::to_string(max_lines) + " it can hold");
    }
  }

  void check_object(const ObjectSource& o) {
    const std::string what = object_label(o.number);
    if (o.name.empty()) diags_.error(o.name_pos, what + " has an empty name");
    check_line(o.name, o.name_pos, what + ": the name");
    // Saved games write object names between double quotes.
    if (o.name.find('"') != std::string::npos) {
      diags_.error(o.name_pos, what + ": the name " + quote(o.name) +
                                   " holds a double quote, which a saved game cannot hold");
    }
    // Not the same test as the one before: a saved game holds the plain name, whereas here it is
    // the scrambled form that must stay free of quotes.
    check_word_file_string(o.name, o.name_pos, what + ": the name");
    check_line(o.heading, o.heading_pos, what + ": the heading");
    check_word_file_string(o.heading, o.heading_pos, what + ": the heading");
    check_location(o);
    check_block(o.description, static_cast<std::size_t>(record_lines), what + ": the description");
    check_block(o.reads, static_cast<std::size_t>(record_lines), what + ": reads");
    // Only a warning, because the object still works; the text is just never seen. The same goes
    // for reads.
    if (!o.description.lines.empty() && engine_describes(o.number)) {
      diags_.warning(o.description.pos, what +
                                            ": the engine describes this object itself, so its "
                                            "description is never shown");
    }
    if (!o.reads.lines.empty() && engine_reads(o.number)) {
      diags_.warning(o.reads.pos,
                     what + ": the engine reads this object itself, so reads: is never shown");
    }
  }

  void check_location(const ObjectSource& o) {
    if (o.number == objects::book) return;  // the game puts it out of play itself
    const int code = o.column(col::location);
    const SourcePos& pos = o.column_source(col::location);
    const std::string what = object_label(o.number);
    // Asked before the code is looked at. A location that was not given, or could not be read, has
    // no position, and its value must not be taken for one the author chose, such as 0 for
    // carried.
    if (o.column_pos[col::location - 1].line == 0) {
      diags_.error(o.pos, what +
                              " has no location (a room, a contents code, or 1000 for out of "
                              "play)");
    } else if (code == loc::carried) {
      diags_.error(pos, what +
                            " starts carried (location 0), but a new game starts with empty "
                            "hands and would not count it; place it in a room");
    } else if (code >= 1 && code <= max_rooms) {
      if (!index_.room(code)) {
        diags_.error(pos,
                     what + " starts in room " + std::to_string(code) + ", which does not exist");
      }
    } else if (!is_contents_code(code) && code != loc::out_of_play) {
      diags_.error(pos, what + ": location " + std::to_string(code) +
                            " is no room, no contents code (500 to 507 but 503) and not 1000");
    }
  }

  void check_room(const RoomSource& r) {
    const std::string what = room_label(r.number);
    if (r.name.empty()) diags_.error(r.name_pos, what + " has an empty name");
    check_word_file_string(r.name, r.name_pos, what + ": the name");
    // A name over 75 characters is already an error, so the warning is for those of 49 to 75,
    // which can be stored but do not fit beside the score.
    if (check_line(r.name, r.name_pos, what + ": the name")) {
      if (r.name.size() > status_name_width) {
        diags_.warning(r.name_pos, what + ": the name is " + std::to_string(r.name.size()) +
                                       " characters long; the score covers it from column 50 of "
                                       "the status line");
      }
    }
    check_block(r.description, static_cast<std::size_t>(record_lines), what + ": the description");
    check_block(r.listen, static_cast<std::size_t>(record_lines), what + ": listen");
    check_block(r.smell, static_cast<std::size_t>(record_lines), what + ": smell");

    for (const WaySource& e : r.exits) {
      check_destination(e.to, e.pos, what + ": exit " + direction_word(e.direction));
    }
    if (r.door) check_destination(r.door->to, r.door->pos, what + ": the door");
    if (r.passage) check_destination(r.passage->to, r.passage->pos, what + ": the passage");
    if (r.passage && r.number != rooms::passage_room) {
      diags_.error(r.passage->pos, what + ": the game opens a passage only in room " +
                                       std::to_string(rooms::passage_room) +
                                       " (the rod in the slot); here it would never open");
    }
    // Both are tested here because read_room accepts them independently, while the room record has
    // space for one of the two.
    if (r.door && r.passage) {
      diags_.error(r.passage->pos, what +
                                       " has both a door and a passage, which share the same "
                                       "fields of the room record");
    }
    if (r.door) {
      // exit_to gives 0 when there is no exit that way. With a door east to room 4, an exit {e: 5}
      // is warned about, since 5 is never reached; {e: 4} agrees with the door and passes.
      const int ignored = r.exit_to(r.door->direction);
      if (ignored != 0 && ignored != r.door->to) {
        diags_.warning(r.door->pos, what + ": exit " + direction_word(r.door->direction) +
                                        " lies in the door's direction, so the door decides where "
                                        "it leads and room " +
                                        std::to_string(ignored) + " is never reached that way");
      }
    }
    for (const WaySource& w : r.one_way) {
      // A door in that direction counts as a way out even without an exit of its own, but a
      // passage does not.
      const bool has_way =
          r.exit_to(w.direction) != 0 || (r.door && r.door->direction == w.direction);
      if (!has_way) {
        diags_.warning(w.pos, what + ": one_way lists " + direction_word(w.direction) +
                                  ", but the room has no exit that way");
      }
    }
    if (r.landing) check_landing(r, *r.landing);
    for (const auto& [o, pos] : r.ambient) {
      // Whether the number is one a room may place is asked first, so an object of the wrong kind
      // gets that message and not one about its existence.
      if (!is_ambient_object(o)) {
        diags_.error(pos, what + ": object " + std::to_string(o) +
                              " cannot be placed by the room (only 9, 10, 11, 12, 39 and 53 can)");
      } else if (!index_.object(o)) {
        diags_.error(pos, what + ": ambient object " + std::to_string(o) + " does not exist");
      }
    }
    for (const ScenerySource& e : r.scenery) check_scenery_entry(e, what);
    // 0 means the room has no extra text, so it is not looked up.
    if (r.extra_text != 0 && !index_.has_text(r.extra_text)) {
      diags_.error(r.extra_text_pos,
                   what + ": extra_text " + std::to_string(r.extra_text) + " does not exist");
    }
  }

  // Checks one piece of scenery. Each of its words is tested by itself, so the message quotes the
  // faulty one, while the other messages name the entry by its first word.
  void check_scenery_entry(const ScenerySource& e, const std::string& room) {
    const std::string what = room + ": scenery " + quote(e.words.empty() ? "" : e.words[0]);
    for (const std::string& w : e.words) {
      if (const std::string fault = scenery_word_fault(w); !fault.empty()) {
        diags_.error(e.pos, room + ": scenery " + quote(w) + ": " + fault);
      }
      // A word that is also a noun of an object present in every room is understood as that
      // object, so the scenery loses it. Other nouns may share a word with scenery without a
      // warning here.
      for (const WordSource& n : world_.nouns) {
        if (n.word == w &&
            (n.number == objects::everything || n.number == objects::in_every_room)) {
          diags_.warning(e.pos, what + ": " + quote(w) + " is a noun word of " +
                                    object_label(n.number) +
                                    ", which is in every room, so the scenery never answers to it");
        }
      }
    }
    if (e.description.lines.empty()) {
      diags_.error(e.pos, what + " has no description");
    }
    check_block(e.description, static_cast<std::size_t>(record_lines), what + ": the description");
    // An empty refusal means none was given. The refusal is a single line, unlike the description,
    // which may fill a record.
    if (!e.refusal.empty()) check_line(e.refusal, e.refusal_pos, what + ": the refusal");
  }

  // Destinations are read with the full range of num, so 0 and negative numbers get this far.
  // Rooms are numbered from 1, and the lookup turns those away along with rooms that are not
  // defined.
  void check_destination(int to, const SourcePos& pos, const std::string& what) {
    if (!index_.room(to)) {
      diags_.error(pos, what + " leads to room " + std::to_string(to) + ", which does not exist");
    }
  }

  void check_landing(const RoomSource& r, int landing) {
    // Accepted before the lookup, which knows rooms only and would refuse the code for out of
    // play.
    if (landing == loc::out_of_play) return;
    if (!index_.room(landing)) {
      diags_.error(r.landing_pos, room_label(r.number) + ": landing " + std::to_string(landing) +
                                      " is no room of this world (things dropped here land in a "
                                      "room, or 1000 to leave play)");
    }
  }

  void check_text(const TextSource& t) {
    const std::string what = "text " + std::to_string(t.number);
    // A text may fill every line of all its records, so the limit grows with their number.
    check_block(t.text, static_cast<std::size_t>(record_lines * t.records),
                t.records == 1 ? what : what + " (" + std::to_string(t.records) + " records)");
    if (t.alternate != 0 && !index_.has_text(t.alternate)) {
      diags_.error(t.alternate_pos,
                   what + ": alternate " + std::to_string(t.alternate) + " does not exist");
    }
    // True when the text covers record 11, even from the middle. Text 9 with 4 records covers 9 to
    // 12, so `part` is 2 and the lines of its third record are looked at, from 2 * record_lines up
    // to 3 * record_lines - 1. Blank lines pass, lines past the end of the text are skipped, and
    // the first line with anything in it is reported alone.
    if (t.number <= texts::empty && texts::empty < t.number + t.records) {
      const int part = texts::empty - t.number;
      for (int k = part * record_lines; k < (part + 1) * record_lines; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (i < t.text.lines.size() && !t.text.lines[i].empty()) {
          diags_.error({t.text.pos.file, t.text.line_numbers[i]},
                       "text record 11 must be empty: the game loads it to show nothing");
          break;
        }
      }
    }
  }

  const WorldSource& world_;
  const WorldIndex& index_;
  Diagnostics& diags_;
};

}  // namespace

void check_structure(const WorldSource& world, const WorldIndex& index, Diagnostics& diags) {
  StructureCheck(world, index, diags).run();
}

}  // namespace qv::world
