#include "console/terminal_presenter.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace qv {
namespace {

// The console palette (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey; 8 to 15 the bright forms) in curses' numbering.
constexpr std::array<short, 8> curses_colour{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

SCREEN* as_screen(void* p) {
  return static_cast<SCREEN*>(p);
}

// Only plain printable characters reach the terminal.
chtype shown_char(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte == 0) return ' ';
  if (byte < 32 || byte > 126) return '?';
  return byte;
}

std::string describe_term(const char* term) {
  return std::string("cannot drive a terminal of type \"") + term +
         "\" (is TERM set to your terminal's type?)";
}

// A terminal such as "dumb" prints line after line and cannot place the
// cursor, so the game's screen would come out as garbage.
bool moves_cursor() {
  const char* address = tigetstr("cup");
  return address != nullptr && address != reinterpret_cast<const char*>(-1);
}

std::string describe_unaddressable(const char* term) {
  return std::string("TERM is \"") + term +
         "\", a terminal that cannot move its cursor; the game needs one that can "
         "(such as xterm or linux)";
}

}  // namespace

TerminalPresenter::TerminalPresenter() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw TerminalUnavailable("standard input and output must be a terminal");
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    throw TerminalUnavailable("TERM is not set, so the terminal's type is unknown");
  }
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) throw TerminalUnavailable(describe_term(term));
  set_term(screen);
  if (!moves_cursor()) {
    endwin();
    delscreen(screen);
    throw TerminalUnavailable(describe_unaddressable(term));
  }
  screen_ = screen;
  active_ = true;

  cbreak();  // keys one at a time; Ctrl-C still raises SIGINT
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);  // cursor and function keys as single codes
  meta(stdscr, TRUE);    // high bytes whole, so they can be dropped
  set_escdelay(25);
  nodelay(stdscr, TRUE);  // the keyboard does its own blocking wait
  curs_set(0);            // the game draws its own block cursor
  set_up_colours();
  measure();
  erase();
}

void TerminalPresenter::restore() {
  if (!active_) return;
  active_ = false;
  curs_set(1);
  endwin();
  delscreen(as_screen(screen_));
  screen_ = nullptr;
}

void TerminalPresenter::set_up_colours() {
  if (!has_colors() || start_color() == ERR) return;
  mode_ = COLORS >= 16 ? ColourMode::sixteen : ColourMode::eight;
}

void TerminalPresenter::measure() {
  too_small_ = getmaxy(stdscr) < screen_rows || getmaxx(stdscr) < screen_cols;
}

void TerminalPresenter::resized() {
  measure();
  erase();
  clearok(stdscr, TRUE);  // the terminal may have reflowed what it showed
}

short TerminalPresenter::pair_for(short fg, short bg) {
  const auto found = pairs_.find({fg, bg});
  if (found != pairs_.end()) return found->second;
  // Pairs are made as colours are first used; the game uses few of them.
  const int limit = std::min(COLOR_PAIRS, 256);
  short pair = 0;
  if (next_pair_ < limit && init_pair(next_pair_, fg, bg) == OK) pair = next_pair_++;
  pairs_[{fg, bg}] = pair;
  return pair;
}

unsigned long TerminalPresenter::attributes_of(const Cell& cell) {
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 7;
  const bool bright = fg >= 8;
  switch (mode_) {
    case ColourMode::none:
      // No colours: backgrounds in reverse video, bright colours in bold.
      return (bg != 0 ? A_REVERSE : 0) | (bright ? A_BOLD : 0);
    case ColourMode::eight:
      return COLOR_PAIR(pair_for(curses_colour[fg & 7], curses_colour[bg])) | (bright ? A_BOLD : 0);
    case ColourMode::sixteen:
      return COLOR_PAIR(pair_for(static_cast<short>(curses_colour[fg & 7] + (bright ? 8 : 0)),
                                 curses_colour[bg]));
  }
  return 0;
}

void TerminalPresenter::show_notice() {
  const int height = getmaxy(stdscr);
  const int width = getmaxx(stdscr);
  const std::string lines[] = {
      "Quorvane needs a terminal of at least " + std::to_string(screen_cols) + " x " +
          std::to_string(screen_rows) + ".",
      "This one is " + std::to_string(width) + " x " + std::to_string(height) +
          ": please make it larger.",
  };
  erase();
  const int top = std::max(0, (height - 2) / 2);
  for (int i = 0; i < 2 && top + i < height; ++i) {
    const int length = std::min<int>(static_cast<int>(lines[i].size()), width);
    const int left = std::max(0, (width - length) / 2);
    attron(A_BOLD);
    mvaddnstr(top + i, left, lines[i].c_str(), length);
    attroff(A_BOLD);
  }
}

void TerminalPresenter::present(const Screen& screen) {
  if (!active_) return;
  if (too_small_) {
    show_notice();
  } else {
    std::array<chtype, screen_cols + 1> row{};
    for (int r = 1; r <= screen_rows; ++r) {
      const ScreenRow& cells = screen.row_cells(r);
      for (int c = 0; c < screen_cols; ++c) {
        row[c] = shown_char(cells[c].ch) | static_cast<chtype>(attributes_of(cells[c]));
      }
      mvaddchnstr(r - 1, 0, row.data(), screen_cols);
    }
    move(screen.row() - 1, screen.col() - 1);
  }
  if (screen.bells() > bells_seen_) beep();
  bells_seen_ = screen.bells();
  refresh();
}

}  // namespace qv
