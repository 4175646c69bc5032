// The reply lines the transfer handlers share.
#pragma once

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/reply.h"
#include "transfer/object_names.h"

namespace qv::transfer {

// A per-object report line: "A lamp: Taken."
inline void report(Game& g, int object, const replies::Reply<0>& r) {
  tell(g, replies::object_report, capitalised_name(g.s, object), r.text);
}

inline bool at_hand(const GameState& s, int object) {
  return s.location(object) == loc::carried || s.location(object) == s.current_room;
}

inline Next dont_understand(Game& g, const std::string& phrase) {
  return reply(g, replies::dont_understand_phrase, phrase);
}

inline Next not_recognised(Game& g, const std::string& phrase) {
  return reply(g, replies::not_recognised, phrase);
}

}  // namespace qv::transfer
