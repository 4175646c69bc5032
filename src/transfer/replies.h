// The reply lines the transfer handlers share.
#pragma once

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/reply.h"
#include "transfer/object_names.h"

namespace qv::transfer {

// What an exclusion list says when it names "key" with several keys at
// hand: the commands that take leave them all, those that put or drop keep
// them all.
inline constexpr std::string_view leave_all_keys =
    "You didn't say which key to exclude, so I'll leave them all.";
inline constexpr std::string_view keep_all_keys =
    "You didn't say which key to exclude, so I'll keep them all.";

// A per-object report line: "A lamp: Taken."
inline void report(Game& g, int object, std::string_view text) {
  g.out.print_line(capitalised_name(g.s, object) + ": " + std::string(text));
}

inline bool at_hand(const GameState& s, int object) {
  return s.location(object) == loc::carried || s.location(object) == s.current_room;
}

inline Next dont_understand(Game& g, const std::string& phrase) {
  return reply(g, "I don't understand \"" + phrase + "\".");
}

inline Next not_recognised(Game& g, const std::string& phrase) {
  return reply(g, "I don't seem to recognise \"" + phrase + "\".");
}

}  // namespace qv::transfer
