// The one-line replies that end a command, shared by every handler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/replies.h"
#include "state/display_name.h"

namespace qv {

// Prints one reply line and ends the command.
inline Next reply(Game& g, std::string_view line) {
  g.out.print_line(line);
  return Next::top;
}

// Prints a reply of the table with its holes filled, as one line.
template <std::size_t Holes, typename... Pieces>
void tell(Game& g, const replies::Reply<Holes>& r, const Pieces&... pieces) {
  static_assert(sizeof...(Pieces) == Holes, "one piece for each hole of the reply");
  if constexpr (Holes == 0) {
    g.out.print_line(r.text);
  } else {
    g.out.print_line(replies::text(r, pieces...));
  }
}

// The same, ending the command.
template <std::size_t Holes, typename... Pieces>
Next reply(Game& g, const replies::Reply<Holes>& r, const Pieces&... pieces) {
  tell(g, r, pieces...);
  return Next::top;
}

// Prints the lines the world gives (a description, a reading), but those
// of blanks only, as the records do, and ends the command.
inline Next reply_lines(Game& g, DetailLines lines) {
  for (const std::string_view line : lines) {
    if (line.find_first_not_of(' ') != std::string_view::npos) g.out.print_line(line);
  }
  return Next::top;
}

// The refusal for an object that is neither carried nor in the room.
inline Next not_here(Game& g, int object) {
  return reply(g, replies::i_dont_see, display_name(g.s, object));
}

}  // namespace qv
