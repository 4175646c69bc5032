// The keyboard of the real terminal. Before every wait for a key it shows
// the screen model, so the player always sees what the game wrote, or the
// page of the scrollback the player has paged back to.
#pragma once

#include <ctime>
#include <optional>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/terminal_presenter.h"
#include "console/terminal_scrollback.h"
#include "console/terminal_scrollback_view.h"
#include "console/terminal_signals.h"

namespace qv {

class TerminalKeyboard : public Keyboard {
 public:
  TerminalKeyboard(const Screen& screen, TerminalPresenter& presenter,
                   const InterruptSignals& signals, const Scrollback& said)
      : screen_(screen), presenter_(presenter), signals_(signals), paging_(said) {}

  // Blocks until a key arrives; the keys that page through the scrollback
  // are taken here and never reach the game. A signal taken before or while waiting, or
  // the loss of the terminal, ends the program (KeyboardClosed, status
  // 128 + signal).
  Key read_key() override;
  // Shows the screen, then drops every key already typed.
  void discard_typeahead() override;

 private:
  void show();
  int buffered_code();
  int next_code();
  int code_soon();
  std::optional<Key> escape_key();
  bool wait_for_input(const timespec* timeout);
  [[noreturn]] void end_by_signal(int signal_number);

  const Screen& screen_;
  TerminalPresenter& presenter_;
  const InterruptSignals& signals_;
  ScrollbackView paging_;
  int empty_reads_ = 0;  // reads that found nothing after input was ready
};

}  // namespace qv
