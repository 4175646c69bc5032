// The saved-game format on streams, kept apart from save_file.cpp so that
// a program that reads and writes saved games as text links no streams.
#include <istream>
#include <iterator>
#include <ostream>

#include "data/save_file.h"

namespace qv {

void write_state(std::ostream& out, const GameState& s) {
  out << state_text(s);
}

SaveFit read_saved_game(std::istream& in, GameState& into, std::string& error) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    error = "the file cannot be read";
    return SaveFit::damaged;
  }
  return parse_saved_game(text, into, error);
}

bool read_state(std::istream& in, GameState& into, std::string& error) {
  return read_saved_game(in, into, error) == SaveFit::fits;
}

}  // namespace qv
