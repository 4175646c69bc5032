// Examining and reading: fixed descriptions, long texts, states, contents,
// and the two documents that vanish once read.
#include "verbs/examine.h"

#include <map>
#include <string>

#include "core/texts.h"
#include "describe/room.h"
#include "rules/magic_words.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "state/holders.h"
#include "transfer/accounting.h"
#include "transfer/containers.h"
#include "verbs/presence.h"

namespace qv {
namespace {

using namespace objects;

std::string huge_number(char digit) {
  return std::string("You see a single character - a huge number \"") + digit + "\"";
}

// The one-line descriptions of objects without a state or text of their own.
const std::map<int, std::string>& fixed_descriptions() {
  static const std::map<int, std::string> table = {
      {sharp_object, "It looks very sharp."},
      {piano, "It looks like any other Steinway."},
      {soap, "On one side it says - ACME SOAP COMPANY."},
      {rod, "It looks quite rod-shaped."},
      {rope, "Attached to it is a small label - ACME INDIAN ROPE COMPANY."},
      {heavy_weight, "You can just make out the text - ACME VERY HEAVY WEIGHT COMPANY."},
      {button_panel, "There are five buttons on it."},
      {shimmering_object, "It's surrounded by a sort of shimmer."},
      {blade, "It's sort of long, pointy and sharp, with a handle at one end."},
      {silver_key, "It's made of silver."},
      {gold_key, "It's made of gold."},
      {strange_key, "On the side is engraved - ACME STRANGE KEY COMPANY."},
      {door_button, "On the surface is engraved the name - Morvick B.M.E."},
      {room_button, "On the surface is engraved the name - Morvick B.M.E."},
      {chasm, "It looks sort of deep, and very dangerous."},
      {gingerbread, "It looks rather gingerbready."},
      {altar, "On one side is embossed - ACME ALTAR COMPANY."},
      {rug, "Under it is a small label - ACME RUG COMPANY."},
      {opening, "It would seem that the opening is open."},
      {statue, "The statue is most imposing, with a bright haze round its head."},
      {huge_number_2, huge_number('2')},
      {huge_number_3, huge_number('3')},
      {huge_number_4, huge_number('4')},
      {painting, "It looks beautiful, and was probably painted by Canaletto."},
      {very_heavy_object, "It looks very heavy."},
      {grail, "I wonder if this could be the Holy Grail?"},
      {pendulum, "It looks like a real swingin' pendulum."},
      {witch, "She's wearing a pretty silly-looking hat!"},
      {coin, "Engraved on it is the text - 50 GRINDLES."},
      {sphere, "It's kind of spherical in shape."},
      {cube, "It looks like a three-dimensional square."},
      {pyramid, "See one pyramid and you've seen them all! (Tutankhamen)"},
  };
  return table;
}

struct Document {
  int object;
  const char* noun;
};

constexpr Document parchment_document{parchment, "parchment"};
constexpr Document scroll_document{scroll, "scroll"};

// The parchment and the scroll teach the magic words (rules/magic_words.cpp),
// and are gone once read.
Next read_document(Game& g, const Document& doc) {
  GameState& s = g.s;
  if (!is_held(s, doc.object)) {
    return reply(g, std::string("First you must be holding the ") + doc.noun + ".");
  }
  show_record(g, read_magic_document(s, doc.object));
  g.out.print_line();
  g.out.print_line(std::string("As you finish, the ") + doc.noun + " puffs into non-existence.");
  account_release(s, doc.object);
  s.location(doc.object) = loc::out_of_play;
  return Next::top;
}

// The seven holders with a contents code of their own. The passage
// mechanism keeps a count, but its code is shared with everything out of
// play, so it is never listed.
bool has_contents_code(int i) {
  const Holder* h = holder_of(i);
  return h && has_own_code(*h);
}

Next list_contents(Game& g, int container) {
  GameState& s = g.s;
  if (container == hatch_box && !s.hatch_open) return reply(g, "It seems to be closed.");
  const int code = holder_code(container);
  g.out.print_line(s.vocab.object_heading[container] + ": ");
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) == code) g.out.print_line("  " + display_name(s, i) + ".");
  }
  return Next::top;
}

Next examine_proclamation(Game& g, const char* what, int text) {
  g.out.print_line(std::string("The ") + what + " reads as follows...");
  g.out.print_line();
  show_record(g, text);
  return Next::top;
}

}  // namespace

Next examine(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  switch (i) {
    case door:
      return reply(g, !s.door_open[s.current_room] ? "The door is closed." : "The door is open.");
    case potion:
      if (!s.potion_drunk) {
        show_record(g, texts::examine_potion);
        return Next::top;
      }
      return reply(g, "I don't see a potion here.");
    case label:
      if (s.potion_drunk) {
        show_record(g, texts::examine_label);
        return Next::top;
      }
      return reply(g, "I don't see a label here.");
    case garment:
      show_record(g, texts::examine_garment);
      return Next::top;
    case proclamation:
      return examine_proclamation(g, "proclamation", texts::proclamation);
    case pronouncement:
      return examine_proclamation(g, "pronouncement", texts::pronouncement);
    case parchment:
      return read_document(g, parchment_document);
    case scroll:
      return read_document(g, scroll_document);
    case inscription:
      // The inscription leaves the room's text as it now stands in the buffer.
      show_text(g, texts::inscription);
      load_text(g, s.lever_pulled ? texts::inscription_room_after : texts::inscription_room_before);
      return Next::top;
    case described_by_text:
      show_record(g, texts::examine_described);
      return Next::top;
    case dial:
      return reply(g, "The dial is set to" + number_text(s.dial_setting));
    default:
      break;
  }
  // Only the seven holders have a contents code; anything else that came to
  // hold a count (the passage mechanism) is described like any object.
  if (has_contents_code(i) && s.container_count[i] > 0) return list_contents(g, i);
  if (i == lamp) {
    return reply(g, s.lamp_lit ? "The lamp is shining brightly." : "It is currently off.");
  }
  const auto& table = fixed_descriptions();
  if (auto it = table.find(i); it != table.end()) return reply(g, it->second);
  if (const auto& lines = g.details.description[i]; !lines.empty()) return reply_lines(g, lines);
  return reply(g, "I see nothing unusual about " + name_of(g, i) + ".");
}

namespace {

bool read_in_place(int i) {
  return i == inscription || i == huge_number_2 || i == huge_number_3 || i == huge_number_4 ||
         i == proclamation || i == pronouncement;
}

}  // namespace

bool engine_describes(int i) {
  static constexpr int described[] = {
      door,      potion, label,       garment,           proclamation, pronouncement,
      parchment, scroll, inscription, described_by_text, dial,         lamp};
  for (int d : described) {
    if (d == i) return true;
  }
  return fixed_descriptions().count(i) > 0;
}

bool engine_reads(int i) {
  return read_in_place(i) || i == label || i == parchment || i == scroll || i == book;
}

Next read(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  // The world's own reading: read where it stands unless it can be carried.
  const auto& reading = g.details.reading[i];
  const bool world_reads = !engine_reads(i) && !reading.empty();
  const bool fixed = s.obj(i, col::portable) == 0;
  if (!is_held(s, i) && !read_in_place(i) && !(world_reads && fixed)) return must_have(g, i);
  if (world_reads) return reply_lines(g, reading);
  if (i == book) return reply(g, "It doesn't look very interesting.");
  if (engine_reads(i)) return examine(g, i);
  return reply(g, "Presumably you have a reason for wanting to read " + name_of(g, i) + "!");
}

}  // namespace qv
