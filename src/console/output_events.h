// What the game says, as events: the one seam between the engine and its
// front ends. The screen model is drawn from these events, and so are the
// plain lines, the transcript file and the browser's spoken region; none
// of them reads another's cells or colours.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv {

// The colour role of the text that follows; each renderer picks its colours.
enum class ColourRole {
  text,        // all game text
  prompt,      // the ">" prompt
  key_prompt,  // "Hit RETURN" and the other key prompts
  final,       // what the console is left in at the end
};

// What the game waits for, named where it asks.
enum class PromptKind {
  command,       // the ">" prompt
  number,        // the ">" prompt while the Number Imp waits for digits
  save_name,     // "Enter save name >"
  restore_name,  // "Enter restore name >"
  quit,          // "Do you wish to leave the game?"
  restart,       // "Do you wish to restart the game?"
  single_key,    // a question answered by one key (the death question)
  hit_return,    // a pause until Return
  any_key,       // the last page's "Hit any key to finish"
};

// The kind's name, for front ends that take events as text.
std::string_view prompt_kind_name(PromptKind kind);

// Whether the player answers with a line typed at the line editor.
constexpr bool reads_line(PromptKind kind) {
  return kind != PromptKind::single_key && kind != PromptKind::hit_return &&
         kind != PromptKind::any_key;
}

// A word to the player about their typing, beside the game's own text:
// each front end shows it in its own way, or not at all.
enum class NoticeKind {
  capitals,        // a capital refused; it goes at the next key
  line_cut,        // the line was longer than the editor takes
  answer_refused,  // a question answered by one key got a key it does not take
};

// What the status line shows.
struct StatusReport {
  std::string_view room;
  int score = 0;
  int moves = 0;
};

// A subscriber to the game's output. Every event has a default that does
// nothing, so each front end overrides only what it shows.
class OutputListener {
 public:
  virtual ~OutputListener() = default;

  // The role of what follows changes.
  virtual void role(ColourRole) {}
  // A run of text on the current line, in the current role.
  virtual void text(std::string_view, ColourRole) {}
  // The current line ends with text on it.
  virtual void line_end() {}
  // The current line ends with nothing on it: the gap after a paragraph.
  virtual void paragraph_end() {}
  // The current line, with text on it, ends only because the console is 80
  // columns wide: its paragraph runs on in the next line, and a reader of
  // another width may wrap it again.
  virtual void line_wrapped() {}

  // The game waits for an answer of this kind; what asks was printed
  // before, on the current line or the one above.
  virtual void prompt(PromptKind) {}
  // While a line is typed: a key echoed (as shown, letters in capitals)
  // and the last one rubbed out.
  virtual void key_echoed(char) {}
  virtual void key_rubbed_out() {}
  // The cursor moved within the line being typed, or the line changed
  // away from its end: the whole line as shown, and where the cursor now
  // stands (0 on the first character, the line's length after the last).
  // Echoes and rub-outs only follow with the cursor after the last, and
  // the typed line only once the cursor is there.
  virtual void line_edited(std::string_view /*shown*/, std::size_t /*cursor*/) {}
  // The typed line as the game shows it; it ends the current line, and
  // what follows is in the text role.
  virtual void typed(std::string_view) {}
  // A question answered by one key took this key, as shown (letters in
  // capitals). Nothing is shown of it on the console.
  virtual void answered(char /*shown*/) {}
  // A notice, and the capitals notice's going.
  virtual void notice(NoticeKind, std::string_view /*text*/) {}
  virtual void notice_gone() {}
  // After a "Hit RETURN" pause: the next page begins over the pause's
  // blank line and prompt, the last two lines.
  virtual void page_turned() {}

  // The status line is drawn; what follows is in the text role.
  virtual void status(const StatusReport&) {}
  // The score report was given (it is printed as text too).
  virtual void score(int /*score*/, int /*max_score*/, int /*moves*/) {}
  // Everything shown goes; with below_status, the text starts below the
  // status line's row.
  virtual void clear(bool /*below_status*/) {}
  virtual void bell() {}
  // The game is over, with this score.
  virtual void game_over(int /*score*/, int /*max_score*/) {}
};

}  // namespace qv
