/*
 * Answers a sense word from a table pairing it with the WorldDetails member function to call and
 * the reply for a room without lines.
 */
#include "verbs/senses.h"

#include "core/reply.h"

namespace qv {
namespace {

struct Sense {
  std::string_view word;
  // A member pointer, so "smell" and "sniff" can share one lookup.
  DetailLines (WorldDetails::*lines)(int room) const;
  replies::Reply<0> nothing;
};

constexpr Sense senses[] = {
    {"listen", &WorldDetails::sounds, replies::hear_nothing},
    {"smell", &WorldDetails::smells, replies::smell_nothing},
    {"sniff", &WorldDetails::smells, replies::smell_nothing},
};

}  // namespace

std::optional<Next> answer_sense(Game& g, std::string_view word) {
  for (const Sense& sense : senses) {
    if (word != sense.word) continue;
    const DetailLines lines = (g.details.*sense.lines)(g.s.current_room);
    if (lines.empty()) return reply(g, sense.nothing);
    return reply_lines(g, lines);
  }
  return std::nullopt;
}

}  // namespace qv
