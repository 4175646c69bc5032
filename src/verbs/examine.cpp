// Examining and reading: fixed descriptions, long texts, states, contents,
// and the two documents that vanish once read.
#include "verbs/examine.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// The one-line descriptions of objects without a state or text of their own.
struct FixedDescription {
  int object;
  replies::Reply<0> text;
};

constexpr FixedDescription fixed_descriptions[] = {
    {sharp_object, replies::looks_sharp},
    {piano, replies::steinway},
    {soap, replies::acme_soap},
    {rod, replies::rod_shaped},
    {rope, replies::acme_rope},
    {heavy_weight, replies::acme_weight},
    {button_panel, replies::five_buttons},
    {shimmering_object, replies::shimmer},
    {blade, replies::pointy},
    {silver_key, replies::made_of_silver},
    {gold_key, replies::made_of_gold},
    {strange_key, replies::acme_key},
    {door_button, replies::morvick_button},
    {room_button, replies::morvick_button},
    {chasm, replies::deep_chasm},
    {gingerbread, replies::gingerbready},
    {altar, replies::acme_altar},
    {rug, replies::acme_rug},
    {opening, replies::opening_open},
    {statue, replies::imposing_statue},
    {painting, replies::canaletto},
    {very_heavy_object, replies::looks_heavy},
    {grail, replies::holy_grail},
    {pendulum, replies::swingin_pendulum},
    {witch, replies::silly_hat},
    {coin, replies::grindles},
    {sphere, replies::spherical},
    {cube, replies::three_d_square},
    {pyramid, replies::seen_one_pyramid},
};

// The three huge numbers, each its own digit.
constexpr std::pair<int, char> huge_numbers[] = {
    {huge_number_2, '2'}, {huge_number_3, '3'}, {huge_number_4, '4'}};

// The description of object i, when it has a fixed one.
std::optional<std::string> fixed_description(int i) {
  for (const FixedDescription& d : fixed_descriptions) {
    if (d.object == i) return std::string(d.text.text);
  }
  for (const auto& [object, digit] : huge_numbers) {
    if (object == i) return replies::text(replies::huge_number, std::string_view(&digit, 1));
  }
  return std::nullopt;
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
    return reply(g, replies::must_be_holding, doc.noun);
  }
  show_record(g, read_magic_document(s, doc.object));
  g.out.print_line();
  tell(g, replies::puffs_away, doc.noun);
  account_release(s, doc.object);
  s.location(doc.object) = loc::out_of_play;
  return Next::top;
}

// The seven holders with a contents code of their own. The passage
// mechanism keeps a count, but its code is shared with everything out of
// play, so it is never listed.
bool has_contents_code(int i) {
  // An object that is no holder gives a null pointer, so that is tested before the holder is
  // looked into.
  const Holder* h = holder_of(i);
  return h && has_own_code(*h);
}

Next list_contents(Game& g, int container) {
  GameState& s = g.s;
  if (container == hatch_box && !s.hatch_open) return reply(g, replies::seems_closed);
  const int code = holder_code(container);
  tell(g, replies::holder_heading, s.vocab.object_heading[container]);
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) == code) tell(g, replies::held_object, display_name(s, i));
  }
  return Next::top;
}

Next examine_proclamation(Game& g, const char* what, int text) {
  tell(g, replies::reads_as_follows, what);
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
      return reply(g, !s.door_open[s.current_room] ? replies::door_closed : replies::door_open);
    case potion:
      if (!s.potion_drunk) {
        show_record(g, texts::examine_potion);
        return Next::top;
      }
      return reply(g, replies::no_potion_here);
    case label:
      if (s.potion_drunk) {
        show_record(g, texts::examine_label);
        return Next::top;
      }
      return reply(g, replies::no_label_here);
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
      return reply(g, replies::dial_set_to, number_text(s.dial_setting));
    default:
      break;
  }
  // Only the seven holders have a contents code; anything else that came to
  // hold a count (the passage mechanism) is described like any object.
  if (has_contents_code(i) && s.container_count[i] > 0) return list_contents(g, i);
  if (i == lamp) {
    return reply(g, s.lamp_lit ? replies::lamp_shining : replies::lamp_off);
  }
  if (const std::optional<std::string> text = fixed_description(i)) return reply(g, *text);
  if (const DetailLines lines = g.details.description(i); !lines.empty())
    return reply_lines(g, lines);
  return reply(g, replies::nothing_unusual, name_of(g, i));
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
  return fixed_description(i).has_value();
}

bool has_description(const Game& g, int i) {
  return engine_describes(i) || !g.details.description(i).empty();
}

bool engine_reads(int i) {
  return read_in_place(i) || i == label || i == parchment || i == scroll || i == book;
}

Next read(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  // The world's own reading: read where it stands unless it can be carried.
  const DetailLines reading = g.details.reading(i);
  const bool world_reads = !engine_reads(i) && !reading.empty();
  const bool fixed = s.obj(i, col::portable) == 0;
  if (!is_held(s, i) && !read_in_place(i) && !(world_reads && fixed)) return must_have(g, i);
  if (world_reads) return reply_lines(g, reading);
  if (i == book) return reply(g, replies::not_interesting);
  if (engine_reads(i)) return examine(g, i);
  return reply(g, replies::reason_to_read, name_of(g, i));
}

}  // namespace qv
