/*
 * Turns what the game prints, asks and shows into events for the listeners, told in the order they
 * were added. Printed text goes through print_text, which makes it showable, then counts it, then
 * tells it. Whatever begins a new line also calls forget_line, so the count matches the line the
 * listeners are on. The waiting calls tell the prompt before they read the keyboard, so listeners
 * know of the question before the game stops for it.
 */
#include "console/output.h"

#include <charconv>
#include <cstdlib>

#include "console/printable.h"

namespace qv {
namespace {

// The console's width, for the column the next character goes to.
constexpr std::size_t console_columns = 80;

bool has_text(std::string_view s) {
  return s.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace

char* write_number_text(int n, char* at) {
  *at++ = n < 0 ? '-' : ' ';
  // Widening to long long first lets the lowest int lose its sign without overflow. With a 32-bit
  // int that is ten digits, which with sign and blank fill number_text_room exactly. No
  // terminating zero is written.
  at = std::to_chars(at, at + number_text_room, std::abs(static_cast<long long>(n))).ptr;
  *at++ = ' ';
  return at;
}

std::string number_text(int n) {
  char text[number_text_room];
  return std::string(text, write_number_text(n, text));
}

void Output::print_text(std::string_view s) {
  if (s.empty()) return;
  // Text from the world's files may hold any byte.
  if (!shows_as_itself(s)) {
    // Relies on shown_text giving text that passes the test above; otherwise this call would
    // repeat without end.
    print_text(shown_text(s));
    return;
  }
  line_length_ += s.size();
  line_has_text_ = line_has_text_ || has_text(s);
  tell([&](OutputListener& l) { l.text(s, role_); });
}

// A line of blanks is told as a paragraph's end, just as an empty one is. The flag must be read
// before forget_line clears it.
void Output::end_line() {
  if (line_has_text_) {
    tell([](OutputListener& l) { l.line_end(); });
  } else {
    tell([](OutputListener& l) { l.paragraph_end(); });
  }
  forget_line();
}

void Output::forget_line() {
  line_length_ = 0;
  line_has_text_ = false;
}

void Output::print_line(std::string_view s) {
  print_text(s);
  end_line();
}

void Output::print_running_line(std::string_view s) {
  print_text(s);
  tell([](OutputListener& l) { l.line_wrapped(); });
  forget_line();
}

void Output::print_number(int n) {
  print_text(number_text(n));
}

void Output::set_role(ColourRole role) {
  role_ = role;
  tell([&](OutputListener& l) { l.role(role); });
}

// The length is not cut at the console's width: 85 characters give 85 % 80 + 1 = column 6, and 80
// give column 1.
int Output::column() const {
  return static_cast<int>(line_length_ % console_columns) + 1;
}

void Output::clear(bool below_status) {
  forget_line();
  tell([&](OutputListener& l) { l.clear(below_status); });
}

void Output::show_status(std::string_view room, int score, int moves) {
  // Shown every pass: a name that shows as itself is not copied.
  std::string changed;
  if (!shows_as_itself(room)) changed = shown_text(room);
  // The report only views the name, in the caller's text or in `changed`, so a listener that needs
  // it after the call must copy it.
  const StatusReport status{changed.empty() ? room : changed, score, moves};
  role_ = ColourRole::text;
  tell([&](OutputListener& l) { l.status(status); });
}

void Output::report_score(int score, int max_score, int moves) {
  tell([&](OutputListener& l) { l.score(score, max_score, moves); });
}

void Output::game_over(int score, int max_score) {
  tell([&](OutputListener& l) { l.game_over(score, max_score); });
}

void Output::bell() {
  tell([](OutputListener& l) { l.bell(); });
}

void Output::ask(PromptKind kind) {
  tell([&](OutputListener& l) { l.prompt(kind); });
}

void Output::echo_key(char shown) {
  tell([&](OutputListener& l) { l.key_echoed(shown); });
}

void Output::rub_out_key() {
  tell([](OutputListener& l) { l.key_rubbed_out(); });
}

void Output::show_line_edit(std::string_view shown, std::size_t cursor) {
  tell([&](OutputListener& l) { l.line_edited(shown, cursor); });
}

void Output::typed(std::string_view shown) {
  forget_line();
  role_ = ColourRole::text;
  tell([&](OutputListener& l) { l.typed(shown); });
}

void Output::notice(NoticeKind kind, std::string_view text) {
  tell([&](OutputListener& l) { l.notice(kind, text); });
}

void Output::notice_gone() {
  tell([](OutputListener& l) { l.notice_gone(); });
}

void Output::wait_for_return(PromptKind kind) {
  ask(kind);
  while (keyboard_.read_key().code != key_return) {
  }
}

std::string Output::wait_for_key(PromptKind kind) {
  ask(kind);
  // Discarded after the prompt is told, so a key typed ahead cannot answer a question not yet
  // shown.
  keyboard_.discard_typeahead();
  const Key key = keyboard_.read_answer_key();
  if (key.two_character() || !is_printable(key.code)) return {};
  const char c = static_cast<char>(key.code);
  // A pause for any key is no answer.
  if (kind != PromptKind::any_key) tell([&](OutputListener& l) { l.answered(shown_key(c)); });
  return std::string(1, c);
}

void Output::key_pause(std::string_view prompt) {
  print_line();
  set_role(ColourRole::key_prompt);
  print_line(prompt);
  wait_for_return(PromptKind::hit_return);
  text_colour();
  line_length_ = 0;
  tell([](OutputListener& l) { l.page_turned(); });
}

}  // namespace qv
