#include "parser/command_split.h"

#include <algorithm>
#include <string_view>

namespace qv {

bool take_pending_command(GameState& s) {
  if (!s.more_pending) return false;
  s.more_pending = false;
  const auto start = s.pending_text.find_first_not_of(" .");
  s.command_text = start == std::string::npos ? std::string() : s.pending_text.substr(start);
  return true;
}

void collapse_blanks(std::string& text) {
  const auto end =
      std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; });
  text.erase(end, text.end());
}

void cut_at_separator(GameState& s) {
  static constexpr std::string_view then_word = " then ";
  const auto then_at = s.command_text.find(then_word);
  const auto stop_at = s.command_text.find('.');
  if (then_at == std::string::npos && stop_at == std::string::npos) return;
  const bool stop_first = stop_at < then_at;
  const auto cut = stop_first ? stop_at : then_at;
  const auto rest = cut + (stop_first ? 1 : then_word.size());
  s.more_pending = true;
  s.pending_text = s.command_text.substr(rest);
  s.command_text.erase(cut);
}

void drop_trailing_blanks(std::string& text) {
  const auto last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
}

void tidy_and_cut(GameState& s) {
  collapse_blanks(s.command_text);
  cut_at_separator(s);
  drop_trailing_blanks(s.command_text);
}

namespace {

// Removes the word of " word " at each occurrence, keeping one blank.
void remove_word(std::string& text, std::string_view spaced) {
  // Nothing before the last hit can match again, so the search goes on
  // from there ("the the" leaves a new " the " at the same place).
  for (auto at = text.find(spaced); at != std::string::npos; at = text.find(spaced, at)) {
    text.erase(at + 1, spaced.size() - 1);
  }
}

}  // namespace

void remove_filler_words(std::string& text) {
  remove_word(text, " the ");
  remove_word(text, " and ");
}

void replace_it(Command& c, const std::string& last_noun) {
  c.noun_text = c.text;
  if (c.text == "it" && !last_noun.empty()) c.text = last_noun;
}

}  // namespace qv
