/*
 * Compares a parsed world with the engine's own tables of holders and doors and with its named
 * object, room, verb and text numbers. check_catalogue() wraps the caller's source, index and
 * diagnostics in a CatalogueCheck, whose run() calls each group of checks; they read the world and
 * add messages, never changing it. Checks on holders, start places and hidden objects run for
 * every world, the rest when the source is marked complete. fixed_text_records() supplies the text
 * numbers to look for, and number_ranges() words the lists of what is missing.
 */
#include "world/catalogue_check.h"

#include <algorithm>
#include <set>

#include "data/location_codes.h"
#include "state/catalogue.h"
#include "state/doors.h"
#include "state/holders.h"
#include "world/directions.h"

namespace qv::world {

namespace {

// A complete world defines at least these.
constexpr int catalogue_objects = objects::last_special;  // 1..78
constexpr int catalogue_rooms = rooms::last_special;      // 1..140

// The holders of one kind, by object number.
std::set<int> holders_of_kind(HolderKind kind) {
  // An object with several holder entries of this kind is stored once, and the set's ascending
  // order is the order listed() prints.
  std::set<int> found;
  for (const Holder& h : holders) {
    if (h.kind == kind) found.insert(h.object);
  }
  return found;
}

// Both sets are filled from the holders table during static initialization, so that table must be
// ready by then. A holder added there changes the checks and the wording of their messages
// together.
const std::set<int> containers = holders_of_kind(HolderKind::container);
const std::set<int> surfaces = holders_of_kind(HolderKind::surface);

// "17, 35, 54, 61 and 62".
std::string listed(const std::set<int>& numbers) {
  // The separator goes before each number but the first: for 17, 35 and 54, k = 1 gives ", " and k
  // = 2 gives " and ", as k + 1 equals the size. One number stands alone, and an empty set gives
  // an empty string.
  std::string text;
  std::size_t k = 0;
  for (const int n : numbers) {
    if (k > 0) text += k + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(n);
    ++k;
  }
  return text;
}

// The holder an object starts in or on, or nullptr.
const Holder* start_holder(int object) {
  // The first matching entry wins. A holder that starts empty has starts_holding 0, so passing 0
  // would find such a holder; pass a real object number.
  for (const Holder& h : holders) {
    if (h.starts_holding == object) return &h;
  }
  return nullptr;
}

// Keeps references to the three arguments, so it must not outlive them; check_catalogue() uses it
// as a temporary within one call.
class CatalogueCheck {
 public:
  CatalogueCheck(const WorldSource& world, const WorldIndex& index, Diagnostics& diags)
      : world_(world), index_(index), diags_(diags) {}

  void run() {
    check_holders();
    check_start_places();
    check_hidden_objects();
    // A world not marked complete may still lack rooms, objects, words or doors, so the checks
    // from here on would report work that is merely not done yet.
    if (!world_.complete) return;
    check_complete_numbers();
    check_verbs_and_nouns();
    check_doors();
    check_shown_strings();
    // The lookup gives null when the object is not defined. That case is passed over here, since
    // this check concerns the witch's location and not her presence.
    if (const ObjectSource* witch = index_.object(objects::witch)) {
      if (witch->column(col::location) != rooms::witch_room) {
        diags_.error(witch->column_source(col::location),
                     "object 56 (the witch) must live in room 106");
      }
    }
  }

 private:
  // Only the containers and surfaces the engine knows have a contents code.
  void check_holders() {
    // Compares in both directions: an object in the engine's set must have the column at 1, and
    // one outside it must not. Container and surface are tested separately, so one object can get
    // a message for each. An object the engine lists but the world lacks is not visited.
    for (const auto& [n, o] : index_.objects) {
      const int container = o->column(col::container);
      const int surface = o->column(col::surface);
      if (containers.count(n) && container != 1) {
        diags_.error(o->column_source(col::container),
                     object_label(n) + " is a container: set container: 1");
      } else if (!containers.count(n) && container == 1) {
        diags_.error(
            o->column_source(col::container),
            object_label(n) + " cannot be a container (only " + listed(containers) + " can)");
      }
      if (surfaces.count(n) && surface != 1) {
        diags_.error(o->column_source(col::surface),
                     object_label(n) + " is a surface: set surface: 1");
      } else if (!surfaces.count(n) && surface == 1) {
        diags_.error(o->column_source(col::surface),
                     object_label(n) + " cannot be a surface (only " + listed(surfaces) + " can)");
      }
    }
  }

  // The game counts the three objects that start on or in a holder; no
  // other object may start inside anything.
  void check_start_places() {
    // Collects the objects the holders table starts inside something, which the second loop then
    // uses as its list of exceptions.
    std::set<int> starting_inside;
    for (const Holder& h : holders) {
      if (h.starts_holding == 0) continue;
      starting_inside.insert(h.starts_holding);
    }
    for (const int n : starting_inside) {
      // The dereference relies on n having come from some holder's starts_holding, so
      // start_holder() finds an entry.
      const Holder& h = *start_holder(n);
      const ObjectSource* o = index_.object(n);
      // The location column must equal the holder's own contents code, so being inside a different
      // holder is an error too.
      if (o && o->column(col::location) != h.contents_code) {
        const char* way = h.kind == HolderKind::surface ? "on" : "in";
        diags_.error(o->column_source(col::location),
                     object_label(n) + " must start " + way + " object " +
                         std::to_string(h.object) + " (location " +
                         std::to_string(h.contents_code) + "), as the game counts it there");
      }
    }
    // The reverse check. Objects in starting_inside were judged above and would otherwise be
    // reported twice; the book is exempt and may start at a contents code.
    for (const auto& [n, o] : index_.objects) {
      const int code = o->column(col::location);
      if (!starting_inside.count(n) && n != objects::book && is_contents_code(code)) {
        diags_.error(o->column_source(col::location),
                     object_label(n) + " cannot start inside or on anything (location " +
                         std::to_string(code) + "): only objects " + listed(starting_inside) +
                         " do");
      }
    }
  }

  void check_hidden_objects() {
    // Both columns must be 0. Either may be the wrong one, so the message points at the object as
    // a whole rather than at one column.
    for (const int n : {objects::label, objects::shimmering_object}) {
      const ObjectSource* o = index_.object(n);
      if (!o) continue;
      if (o->column(col::listed) != 0 || o->column(col::portable) != 0) {
        diags_.error(o->pos, object_label(n) +
                                 " must start unlisted and not portable (listed: 0, "
                                 "portable: 0); the game reveals it in play");
      }
    }
    if (const ObjectSource* key = index_.object(objects::generic_key);
        key && key->column(col::portable) != 0) {
      diags_.error(key->column_source(col::portable),
                   "object 49 (the word for any key) must not be portable");
    }
    // These give warnings, not errors, so the world still builds unless the strict option is on.
    for (const int n : {objects::everything, objects::in_every_room}) {
      const ObjectSource* o = index_.object(n);
      if (o && (o->column(col::listed) != 0 || o->column(col::portable) != 0)) {
        diags_.warning(o->pos, object_label(n) +
                                   " is placed in every room; listed or portable, it "
                                   "shows up in every room's list or in \"take all\"");
      }
    }
  }

  // Words one message for a whole list: with 138, 139 and 140 and kind "room" it reads "rooms 138
  // to 140 are missing (...)". What is missing has no line of its own, so the message is tied to
  // the place where the world is declared complete. An empty list says nothing.
  void report_missing(const std::vector<int>& missing, const char* kind, const std::string& why) {
    if (missing.empty()) return;
    const std::string list = number_ranges(missing);
    const bool one = missing.size() == 1;
    diags_.error(world_.complete_pos, std::string(kind) + (one ? " " : "s ") + list +
                                          (one ? " is" : " are") + " missing (" + why + ")");
  }

  // "a complete world defines rooms 1 to 140", the range from the roles.
  static std::string defines(const char* kind, int last) {
    return std::string("a complete world defines ") + kind + " 1 to " + std::to_string(last);
  }

  void check_complete_numbers() {
    // Gaps inside the numbering are reported where they are; these are the
    // numbers beyond the last one defined.
    std::vector<int> missing;
    // With an object_count() of 75 and a last number of 78, this collects 76, 77 and 78. When the
    // count reaches the last number or passes it, the loop adds nothing.
    for (int n = index_.object_count() + 1; n <= catalogue_objects; ++n) missing.push_back(n);
    report_missing(missing, "object", defines("objects", catalogue_objects));
    // The same vector serves all three lists, so it must be emptied or the objects would be
    // reported again as rooms.
    missing.clear();
    for (int n = index_.room_count() + 1; n <= catalogue_rooms; ++n) missing.push_back(n);
    report_missing(missing, "room", defines("rooms", catalogue_rooms));
    missing.clear();
    for (const int t : fixed_text_records())
      if (!index_.has_text(t)) missing.push_back(t);
    report_missing(missing, "text record", "the game shows it by number");

    for (const int t : fixed_text_records()) {
      // The empty text is meant to be blank. Records that do not exist were reported just above,
      // and has_text() must be tested before at(), which needs the entry to be there.
      if (t == texts::empty || !index_.has_text(t)) continue;
      const TextRecordRef ref = index_.text_records.at(t);
      if (record_is_blank(ref)) {
        diags_.error(ref.text->pos, "text record " + std::to_string(t) +
                                        " is empty, but the game shows it by number");
      }
    }
  }

  static bool record_is_blank(const TextRecordRef& ref) {
    const auto& lines = ref.text->text.lines;
    for (int k = ref.part * record_lines; k < (ref.part + 1) * record_lines; ++k) {
      const auto i = static_cast<std::size_t>(k);
      if (i < lines.size() && !lines[i].empty()) return false;
    }
    return true;
  }

  void check_verbs_and_nouns() {
    // Several words may share a verb number; the set reduces them to the numbers that have a word
    // at all.
    std::set<int> with_words;
    for (const WordSource& w : world_.verbs) with_words.insert(w.number);
    std::vector<int> missing;
    for (int v = 1; v <= verbs::count; ++v)
      if (!with_words.count(v)) missing.push_back(v);
    if (!missing.empty()) {
      diags_.error(world_.complete_pos, std::string(missing.size() == 1 ? "verb " : "verbs ") +
                                            number_ranges(missing) +
                                            (missing.size() == 1 ? " has" : " have") +
                                            " no word (every verb number needs at least one)");
    }
    // One noun numbered objects::everything is enough; which word it is does not matter here.
    const bool all_words =
        std::any_of(world_.nouns.begin(), world_.nouns.end(),
                    [](const WordSource& w) { return w.number == objects::everything; });
    if (!all_words) {
      diags_.error(world_.complete_pos,
                   "no noun word names object 5 (the words for \"all\" and \"everything\")");
    }
  }

  void check_doors() {
    // Each door is tested from both ends: for a door between rooms A and B, A's door must lead to
    // B and B's to A. One end can be right while the other is reported, and a room that is not
    // defined is passed over.
    for (const Door& d : doors) {
      for (const auto& [here, there] :
           {std::pair{d.side, d.far_side}, std::pair{d.far_side, d.side}}) {
        const RoomSource* room = index_.room(here);
        if (!room) continue;
        if (!room->door) {
          diags_.error(room->pos, "room " + std::to_string(here) + " must have a door, to room " +
                                      std::to_string(there) + " (the game works its lock)");
        } else if (room->door->to != there) {
          diags_.error(room->door->pos,
                       "room " + std::to_string(here) + ": the door must lead to room " +
                           std::to_string(there) + ", not " + std::to_string(room->door->to) +
                           " (the game works the two locks together)");
        }
      }
    }
  }

  // What a verb shows of an object: the heading of a holder's listing.
  void check_shown_strings() {
    // A set, so that an object with more than one holder entry is asked for its heading once.
    std::set<int> listing;
    for (const Holder& h : holders) {
      if (has_own_code(h)) listing.insert(h.object);
    }
    for (const int n : listing) {
      const ObjectSource* o = index_.object(n);
      if (o && o->heading.empty()) {
        diags_.error(o->heading_pos, object_label(n) +
                                         " holds things, so examining it shows its "
                                         "heading: give it one");
      }
    }
  }

  const WorldSource& world_;
  const WorldIndex& index_;
  Diagnostics& diags_;
};

}  // namespace

void check_catalogue(const WorldSource& world, const WorldIndex& index, Diagnostics& diags) {
  CatalogueCheck(world, index, diags).run();
}

const std::vector<int>& fixed_text_records() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The ranges include both ends. Keep them ascending and apart: number_ranges() joins only
  // neighbours in the list, and a record added twice would be reported twice.
  static const std::vector<int> records = [] {
    std::vector<int> r;
    const auto add = [&r](int first, int last) {
      for (int t = first; t <= last; ++t) r.push_back(t);
    };
    add(texts::intro_first, texts::intro_last);
    // Room 25, the empty text, transitions, the potion, the label.
    add(texts::potion_reward_after, texts::examine_label);
    // The Imp, transitions, documents, the panel room, the lever, the piano.
    add(texts::imp_question_base + 1, texts::examine_described);
    // The magic words, the chasm, waving, rubbing, the sphere.
    add(texts::brazbor, texts::from_92_to_1);
    // A single record, written as a range whose two ends are equal.
    add(texts::passage_opens, texts::passage_opens);
    add(texts::kraznya, texts::eat_gingerbread);
    // The hatch rooms, the cube, the ending, the balance.
    add(texts::hatch_closed_112, texts::balance_kill);
    add(texts::hints_first, texts::hints_last);
    add(texts::cellar_unmasked, texts::fall_high);
    add(texts::more_hints_first, texts::more_hints_last);
    return r;
  }();
  return records;
}

std::string number_ranges(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size();) {
    // j runs to the end of the consecutive run that starts at i. For 1, 2, 3, 7, 8 the first pass
    // has i = 0 and j = 2 and writes "1 to 3"; the second has i = 3 and j = 4, a run of two, and
    // writes "7, 8".
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(numbers[i]);
    if (j == i + 1) text += ", " + std::to_string(numbers[j]);
    if (j > i + 1) text += " to " + std::to_string(numbers[j]);
    // Continues after the run just written; since j is at least i, every pass moves forward.
    i = j + 1;
  }
  return text;
}

}  // namespace qv::world
