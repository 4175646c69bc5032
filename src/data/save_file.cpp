#include "data/save_file.h"

#include <charconv>
#include <string>
#include <type_traits>

#include "data/item_reader.h"
#include "data/location_codes.h"
#include "state/catalogue.h"
#include "state/display_name.h"

namespace qv {

namespace {

// What a saved value may hold. Totals (score, weights, loads, counts) are
// not checked: several objects share contents codes, and the game keeps
// them in step itself.
enum class Range {
  any,           // any 16-bit value
  flag,          // 0 or 1
  room,          // 1..room_count
  room_or_none,  // 0..room_count
  location,      // a location code
  shifting,      // one of the shifting rooms, or a room
  question,      // one of the Number Imp's questions
  mode,          // a description mode
  combination,   // a number on the dial
};

// The name of a value for messages: "moves", "OBJ(3, 2)", "door_open(7)".
struct Name {
  const char* base;
  int i = 0;
  int j = 0;
  std::string text() const {
    std::string s = base;
    if (i > 0) {
      s += "(" + std::to_string(i);
      if (j > 0) s += ", " + std::to_string(j);
      s += ")";
    }
    return s;
  }
};

// A saved table whose entries 1..N go by `name`, each in `range`.
template <typename T>
struct Column {
  T& table;
  const char* name;
  Range range;
};
template <typename T>
Column(T&, const char*, Range) -> Column<T>;

// Every saved number in file order, line by line: v(value, name, range)
// for each value and v.end_line() after each line, or whole tables:
// v.rows(table, name, range_of_column), each row's entries one a line, and
// v.side_by_side(columns...), for each index one line per column. State
// may be const (for the writer) or not (for the reader). Flags are bools in
// memory and 0 or 1 in the file.
template <typename State, typename Visitor>
void visit_saved_numbers(State& s, Visitor& v) {
  using R = Range;
  v(s.moves, {"moves"}, R::any);
  v(s.score, {"score"}, R::any);
  v(s.previous_room, {"previous_room"}, R::room_or_none);
  v(s.current_room, {"current_room"}, R::room);
  v(s.lamp_lit, {"lamp_lit"}, R::flag);
  v(s.shifting_room, {"shifting_room"}, R::shifting);
  v(s.potion_drunk, {"potion_drunk"}, R::flag);
  v(s.garment_worn, {"garment_worn"}, R::flag);
  v.end_line();
  v(s.imp_active, {"imp_active"}, R::flag);
  v(s.rod_inserted, {"rod_inserted"}, R::flag);
  v(s.lever_pulled, {"lever_pulled"}, R::flag);
  v(s.imp_question, {"imp_question"}, R::question);
  v(s.carried_weight, {"carried_weight"}, R::any);
  v(s.carried_count, {"carried_count"}, R::any);
  v.end_line();
  v(s.scroll_fallen, {"scroll_fallen"}, R::flag);
  v(s.parchment_read, {"parchment_read"}, R::flag);
  v(s.scroll_read, {"scroll_read"}, R::flag);
  v(s.knapsack_worn, {"knapsack_worn"}, R::flag);
  v(s.brazbor_said, {"brazbor_said"}, R::flag);
  v.end_line();
  v(s.passage_opened, {"passage_opened"}, R::flag);
  v(s.kraznya_said, {"kraznya_said"}, R::flag);
  v(s.dial_combination, {"dial_combination"}, R::combination);
  v(s.dial_setting, {"dial_setting"}, R::any);
  v(s.player_weight, {"player_weight"}, R::any);
  v.end_line();
  v(s.witch_told_number, {"witch_told_number"}, R::flag);
  v(s.hatch_open, {"hatch_open"}, R::flag);
  v(s.pyramid_in_holder, {"pyramid_in_holder"}, R::flag);
  v(s.button_spare, {"button_spare"}, R::flag);
  v(s.button_error, {"button_error"}, R::flag);
  v.end_line();
  for (int b = 1; b <= button_sequence_length; ++b) {
    v(s.button_done[b], {"button_done", b}, R::flag);
  }
  v(s.balance_tipped, {"balance_tipped"}, R::flag);
  v(s.weight_in_133_135, {"weight_in_133_135"}, R::any);
  v(s.weight_in_130_132, {"weight_in_130_132"}, R::any);
  v.end_line();
  v(s.button_presses, {"button_presses"}, R::any);
  v(s.description_mode, {"description_mode"}, R::mode);
  v(s.imp_gift_shown, {"imp_gift_shown"}, R::flag);
  v.end_line();
  v.rows(s.obj.rows, "OBJ", [](int c) { return c == col::location ? R::location : R::any; });
  v.side_by_side(Column{s.container_load, "container_load", R::any},
                 Column{s.container_count, "container_count", R::any});
  v.side_by_side(
      Column{s.door_open, "door_open", R::flag}, Column{s.door_locked, "door_locked", R::flag},
      // Not a flag: room 25 counts its descriptions in it.
      Column{s.room_alt, "room_alt", R::any}, Column{s.room_visited, "room_visited", R::flag});
}

// The whole tables of visit_saved_numbers taken value by value, in file
// order, for the visitors of the file itself.
template <typename Visitor>
class ValueByValue {
 public:
  template <typename Rows, typename RangeOf>
  void rows(Rows& table, const char* name, RangeOf range_of) {
    for (int i = 1; i <= Rows::size; ++i) {
      auto& row = table[i];
      for (int c = 1; c <= std::remove_cvref_t<decltype(row)>::size; ++c) {
        self()(row[c], Name{name, i, c}, range_of(c));
        self().end_line();
      }
    }
  }
  template <typename First, typename... More>
  void side_by_side(const Column<First>& first, const Column<More>&... more) {
    constexpr int size = std::remove_cv_t<First>::size;
    static_assert(((std::remove_cv_t<More>::size == size) && ...));
    for (int i = 1; i <= size; ++i) {
      value_line(first, i);
      (value_line(more, i), ...);
    }
  }

 private:
  Visitor& self() { return static_cast<Visitor&>(*this); }
  template <typename T>
  void value_line(const Column<T>& column, int i) {
    self()(column.table[i], Name{column.name, i}, column.range);
    self().end_line();
  }
};

constexpr const char* line_end = "\r\n";

class Writer : public ValueByValue<Writer> {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void operator()(num value, Name, Range) {
    if (!fresh_line_) out_ += ',';
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
    fresh_line_ = false;
  }
  // A flag is written as 0 or 1.
  void operator()(bool flag, Name name, Range range) { (*this)(num{flag}, name, range); }
  void end_line() {
    out_ += line_end;
    fresh_line_ = true;
  }

 private:
  std::string& out_;
  bool fresh_line_ = true;
};

// Whether `value` fits `range`: every value of every saved game passes here.
bool fits(num value, Range range, int rooms) {
  switch (range) {
    case Range::any:
      return true;
    case Range::flag:
      return value == 0 || value == 1;
    case Range::room:
      return value >= 1 && value <= rooms;
    case Range::room_or_none:
      return value >= 0 && value <= rooms;
    case Range::location:
      return is_location_code(value, rooms);
    case Range::shifting:
      return (value >= rooms::shifting_first && value <= rooms::shifting_last) ||
             (value >= 1 && value <= rooms);
    case Range::question:
      return value >= 1 && value <= imp_question_count;
    case Range::mode:
      return value >= modes::verbose && value <= modes::superbrief;
    case Range::combination:
      return value >= 1 && value <= highest_dial_number;
  }
  return true;
}

// What `range` expects, for the message of a value that does not fit.
std::string expectation(Range range, int rooms) {
  const std::string room_span = std::to_string(rooms);
  switch (range) {
    case Range::any:
      return {};
    case Range::flag:
      return "expected 0 or 1";
    case Range::room:
      return "expected a room, 1 to " + room_span;
    case Range::room_or_none:
      return "expected 0 or a room, 1 to " + room_span;
    case Range::location:
      return "expected a location: 0, a room (1 to " + room_span + "), 500 to 507 but 503, or 1000";
    case Range::shifting:
      return "expected 45 to 48 or a room, 1 to " + room_span;
    case Range::question:
      return "expected 1 to 5";
    case Range::mode:
      return "expected 0, 1 or 2";
    case Range::combination:
      return "expected 1 to 1000";
  }
  return {};
}

struct SaveFault {
  std::string message;
};

// Reads every value; a fault of form ends the reading, while the first
// value out of range is kept, so that the names can still tell whether
// the file is another world's.
class Reader : public ValueByValue<Reader> {
 public:
  Reader(std::string_view text, int rooms) : items_(text), rooms_(rooms) {}

  void operator()(num& value, Name name, Range range) {
    try {
      value = items_.read_number();
    } catch (const ItemFault& fault) {
      fail(name.text(), fault.what());
    }
    // Only the first fault is told, and most values may hold anything.
    if (range == Range::any || !range_fault_.empty() || fits(value, range, rooms_)) return;
    range_fault_ =
        where(name.text()) + expectation(range, rooms_) + ", found " + std::to_string(value);
  }
  // A flag is read as a number that must be 0 or 1.
  void operator()(bool& flag, Name name, Range range) {
    num value = 0;
    (*this)(value, name, range);
    flag = value != 0;
  }
  void end_line() {}

  std::string_view name(int i) {
    try {
      return items_.read_string();
    } catch (const ItemFault& fault) {
      fail(name_label(i), fault.what());
    }
  }
  bool at_end() { return items_.at_end_of_items(); }
  int line() const { return items_.line(); }

  const std::string& first_range_fault() const { return range_fault_; }

  static std::string name_label(int i) { return "object_name(" + std::to_string(i) + ")"; }

 private:
  std::string where(const std::string& what) const {
    return "line " + std::to_string(items_.line()) + " (" + what + "): ";
  }
  [[noreturn]] void fail(const std::string& what, const std::string& why) {
    throw SaveFault{where(what) + why};
  }

  ItemReader items_;
  int rooms_;
  std::string range_fault_;
};

// The plain form the game writes, read back keeping nothing: each number
// of at most four digits, perhaps after a minus, followed by a comma or
// CR LF and checked against its range; then each name quoted on its line,
// and nothing after. Anything else throws Unsure, even what Reader would
// take, so it never passes a file Reader refuses.
class QuickChecker : public ValueByValue<QuickChecker> {
 public:
  struct Unsure {};

  // The text is copied with zeros after it, which no value holds: the
  // numbers are read with no check for the end, as no value reaches
  // further beyond its start than a minus, four digits and CR LF.
  QuickChecker(std::string_view text, int rooms) : text_(padded(text)), rooms_(rooms) {
    next_ = text_.data();
    end_ = next_ + text.size();
  }

  // A digit alone on its line is by far the commonest value: it is taken
  // here, inline, for this pass to cost little more than reading the
  // bytes; any other goes the longer way.
  [[gnu::always_inline]] void operator()(num, Name, Range range) {
    const char* const p = next_;
    const unsigned first = static_cast<unsigned char>(p[0]) - unsigned{'0'};
    if (first <= 9 && p[1] == '\r' && p[2] == '\n') {
      next_ = p + 3;
      check(static_cast<num>(first), range);
    } else {
      any_value(range);
    }
  }
  [[gnu::always_inline]] void operator()(bool, Name name, Range range) {
    (*this)(num{0}, name, range);
  }
  // The line ends were read with the numbers.
  void end_line() {}

  // The name of an object on its own line: `name`, or `name` and `mark`.
  void name_line(std::string_view name, std::string_view mark) {
    if (!quoted_line_follows(name, {}) && (mark.empty() || !quoted_line_follows(name, mark))) {
      throw Unsure{};
    }
  }
  bool at_end() const { return next_ == end_; }

 private:
  static constexpr std::size_t padding = 8;
  static std::string padded(std::string_view text) {
    std::string copy;
    copy.reserve(text.size() + padding);
    copy.append(text).append(padding, '\0');
    return copy;
  }

  [[gnu::noinline]] void any_value(Range range) {
    const char* p = next_;
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) throw Unsure{};
    int magnitude = static_cast<int>(digit);
    // Up to three more: four digits stay below any 16-bit limit.
    for (const char* const last = p + 4; ++p != last;) {
      digit = static_cast<unsigned char>(*p) - unsigned{'0'};
      if (digit > 9) break;
      magnitude = magnitude * 10 + static_cast<int>(digit);
    }
    if (*p == ',') {
      next_ = p + 1;
    } else if (p[0] == '\r' && p[1] == '\n') {
      next_ = p + 2;
    } else {
      throw Unsure{};
    }
    check(static_cast<num>(negative ? -magnitude : magnitude), range);
  }

  void check(num value, Range range) const {
    // Most values may hold anything, and most others are flags.
    if (range == Range::any) return;
    if (range == Range::flag ? value != 0 && value != 1 : !fits(value, range, rooms_)) {
      throw Unsure{};
    }
  }

  bool quoted_line_follows(std::string_view name, std::string_view mark) {
    const std::size_t size = name.size() + mark.size();
    const char* const open = next_;
    // The quotes and the line end first: they tell a name with a mark
    // from one without before any text is compared.
    if (static_cast<std::size_t>(end_ - open) < size + 4 || open[0] != '"' ||
        open[1 + size] != '"' || open[2 + size] != '\r' || open[3 + size] != '\n' ||
        std::string_view(open + 1, name.size()) != name ||
        std::string_view(open + 1 + name.size(), mark.size()) != mark) {
      return false;
    }
    next_ = open + size + 4;
    return true;
  }

  const std::string text_;
  const char* next_;
  const char* end_;
  const int rooms_;
};

// Whether `saved` is this world's name of object i as a save holds it:
// plain, or with the mark the object's state adds. The flags read before
// the names say which it shows.
bool is_world_name(std::string_view saved, const GameState& world, int i) {
  const std::string_view name = world.vocab.object_name[i];
  if (saved == name) return true;
  const std::string_view mark = name_mark(i);
  return !mark.empty() && saved.size() == name.size() + mark.size() && saved.starts_with(name) &&
         saved.ends_with(mark);
}

// Reads the saved names and checks them against `into`'s world; returns
// why they are not this world's, or nothing.
std::string read_names(Reader& reader, const GameState& into) {
  const int count = into.vocab.object_count;
  for (int i = 1; i <= count; ++i) {
    // Every world has objects, so a file without names is cut short.
    if (i > 1 && reader.at_end()) {
      return "the file names " + std::to_string(i - 1) + " objects, this world has " +
             std::to_string(count);
    }
    const std::string_view saved = reader.name(i);
    if (!is_world_name(saved, into, i)) {
      return "line " + std::to_string(reader.line()) + " (" + Reader::name_label(i) +
             "): " + show_raw(saved) + ", where this world has " +
             show_raw(into.vocab.object_name[i]);
    }
  }
  int extra = 0;
  try {
    while (!reader.at_end()) {
      reader.name(count + extra + 1);
      ++extra;
    }
  } catch (const SaveFault&) {
    // Anything but names after the last name is not read.
  }
  if (extra == 0) return {};
  return "the file names " + std::to_string(count + extra) + " objects, this world has " +
         std::to_string(count);
}

}  // namespace

std::string state_text(const GameState& s) {
  std::string out;
  Writer writer(out);
  visit_saved_numbers(s, writer);
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    out += '"';
    out += display_name(s, i);
    out += '"';
    out += line_end;
  }
  return out;
}

SaveFit parse_saved_game(std::string_view text, GameState& into, std::string& error) {
  try {
    Reader reader(text, into.vocab.room_count);
    visit_saved_numbers(into, reader);
    error = read_names(reader, into);
    if (!error.empty()) return SaveFit::other_world;
    error = reader.first_range_fault();
    return error.empty() ? SaveFit::fits : SaveFit::damaged;
  } catch (const SaveFault& fault) {
    error = fault.message;
    return SaveFit::damaged;
  }
}

bool quickly_fits(std::string_view text, const GameState& world) {
  QuickChecker checker(text, world.vocab.room_count);
  try {
    visit_saved_numbers(world, checker);
    // A world name holds no double quote or line end (the Word.Fil reader
    // refuses such names), so the quote after it is the one Reader finds.
    for (int i = 1; i <= world.vocab.object_count; ++i) {
      checker.name_line(world.vocab.object_name[i], name_mark(i));
    }
  } catch (const QuickChecker::Unsure&) {
    return false;
  }
  return checker.at_end();
}

}  // namespace qv
