// The real terminal, through ncurses: shows the screen model, rings the
// bell, copes with resizing, and gives the terminal back as it was found.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/screen.h"
#include "console/terminal_view.h"

namespace qv {

// There is no terminal to play in, or one ncurses cannot drive.
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TerminalPresenter {
 public:
  // Takes over standard input and output; throws TerminalUnavailable.
  TerminalPresenter();
  ~TerminalPresenter() { restore(); }
  TerminalPresenter(const TerminalPresenter&) = delete;
  TerminalPresenter& operator=(const TerminalPresenter&) = delete;

  // Copies the model onto the middle of the terminal (ncurses sends only
  // the cells that changed) and rings the bell if the model rang it since
  // last time. A terminal one row short shows all but one row (see
  // shown_rows); a smaller one shows a notice instead.
  void present(const Screen& screen);
  // Shows another page in the model's place (the scrollback); the bell is
  // left to the model.
  void present_page(const ScreenPage& page);
  // How many rows of text below the status bar the terminal shows.
  int text_rows() const { return shown_rows_ - 1; }
  // After KEY_RESIZE: measure again and repaint everything.
  void resized();
  bool too_small() const { return too_small_; }
  // Gives the terminal back; safe to call more than once.
  void restore();

 private:
  // How the sixteen console colours reach the terminal, best first.
  enum class ColourMode { none, eight, sixteen, nearest_256, direct };

  void set_up_colours();
  std::pair<int, int> terminal_colours(int fg, int bg) const;
  unsigned long attributes_of(const Cell& cell);
  int pair_for(int fg, int bg);
  void show_notice();
  void draw(const ScreenPage& page, int cursor_row, int cursor_col);
  void measure();

  void* screen_ = nullptr;  // the ncurses SCREEN, kept opaque here
  bool active_ = false;
  bool too_small_ = false;
  int top_ = 0;  // where the model's first row and column stand
  int left_ = 0;
  int shown_rows_ = screen_rows;  // the model's rows the terminal has room for
  ColourMode mode_ = ColourMode::none;
  std::map<std::pair<int, int>, int> pairs_;
  int next_pair_ = 1;
  long bells_seen_ = 0;
};

}  // namespace qv
