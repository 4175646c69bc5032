#include "console/terminal_presenter.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "console/colour_match.h"
#include "console/palette.h"
#include "console/printable.h"
#include "console/size_notice.h"

namespace qv {
namespace {

// A terminal with this many colours takes them as 24-bit RGB numbers.
constexpr int direct_colour_count = 1 << 24;
constexpr int indexed_colour_count = 256;
constexpr int ansi_colour_count = 16;

SCREEN* as_screen(void* p) {
  return static_cast<SCREEN*>(p);
}

// Only plain printable characters reach the terminal.
chtype shown_char(char c) {
  return static_cast<unsigned char>(shown_byte(c));
}

// Every refusal ends with the way to play without a full-screen terminal.
constexpr std::string_view plain_hint = "; quorvane --plain plays in any terminal, or with none";

std::string refusal(std::string why) {
  return why.append(plain_hint);
}

std::string describe_term(const char* term) {
  return refusal(std::string("cannot drive a terminal of type \"") + term +
                 "\" (is TERM set to your terminal's type?)");
}

// The player's wish for no colours at all (any non-empty NO_COLOR).
bool colours_declined() {
  const char* no_colour = std::getenv("NO_COLOR");
  return no_colour != nullptr && *no_colour != '\0';
}

// A terminal such as "dumb" prints line after line and cannot place the
// cursor, so the game's screen would come out as garbage.
bool moves_cursor() {
  const char* address = tigetstr("cup");
  return address != nullptr && address != reinterpret_cast<const char*>(-1);
}

std::string describe_unaddressable(const char* term) {
  return refusal(std::string("TERM is \"") + term +
                 "\", a terminal that cannot move its cursor; the game needs one that can "
                 "(such as xterm or linux)");
}

// Ctrl-C comes to the game as a key rather than as SIGINT to every process
// of the job: a `make play` around the game would take the signal as its
// own failure. The keyboard ends the game on that key as on the signal;
// endwin() gives the terminal its own interrupt key back.
void take_interrupt_key() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_cc[VINTR] = _POSIX_VDISABLE;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0) def_prog_mode();
}

}  // namespace

TerminalPresenter::TerminalPresenter() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw TerminalUnavailable(refusal("standard input and output must be a terminal"));
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    throw TerminalUnavailable(refusal("TERM is not set, so the terminal's type is unknown"));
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

  cbreak();  // keys one at a time
  take_interrupt_key();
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

// The console's own colours where the terminal can show them: exactly by
// RGB, else the nearest of 256, and the terminal's own eight or sixteen
// (pairs chosen to read in their palettes) only where nothing better exists.
void TerminalPresenter::set_up_colours() {
  if (colours_declined() || !has_colors() || start_color() == ERR) return;
  if (COLORS >= direct_colour_count) {
    mode_ = ColourMode::direct;
  } else if (COLORS >= indexed_colour_count) {
    mode_ = ColourMode::nearest_256;
  } else if (COLORS >= ansi_colour_count) {
    mode_ = ColourMode::sixteen;
  } else {
    mode_ = ColourMode::eight;
  }
}

void TerminalPresenter::measure() {
  const int height = getmaxy(stdscr);
  const int width = getmaxx(stdscr);
  too_small_ = height < fewest_terminal_rows || width < screen_cols;
  shown_rows_ = std::min(height, screen_rows);
  top_ = std::max(0, (height - screen_rows) / 2);
  left_ = std::max(0, (width - screen_cols) / 2);
}

void TerminalPresenter::resized() {
  measure();
  erase();
  clearok(stdscr, TRUE);  // the terminal may have reflowed what it showed
}

// The terminal's colours for the console's pair: exactly, the nearest of
// 256, or the terminal's own eight or sixteen (curses numbers those as the
// ANSI colours), the bright ones of eight in bold.
std::pair<int, int> TerminalPresenter::terminal_colours(int fg, int bg) const {
  const Rgb& fg_rgb = console_palette[static_cast<std::size_t>(fg)];
  const Rgb& bg_rgb = console_palette[static_cast<std::size_t>(bg)];
  switch (mode_) {
    case ColourMode::direct:
      return {direct_colour(fg_rgb), direct_colour(bg_rgb)};
    case ColourMode::nearest_256:
      return {nearest_of_256(fg_rgb), nearest_of_256(bg_rgb)};
    case ColourMode::sixteen:
    case ColourMode::eight:
    case ColourMode::none:
      break;
  }
  const AnsiPair ansi = ansi_pair(fg, bg);
  return {mode_ == ColourMode::sixteen ? ansi.fg : ansi.fg & 7, ansi.bg};
}

int TerminalPresenter::pair_for(int fg, int bg) {
  const auto found = pairs_.find({fg, bg});
  if (found != pairs_.end()) return found->second;
  // Pairs are made as colours are first used; the game uses few of them.
  const int limit = std::min(COLOR_PAIRS, 256);
  const auto [shown_fg, shown_bg] = terminal_colours(fg, bg);
  int pair = 0;
  if (next_pair_ < limit && init_extended_pair(next_pair_, shown_fg, shown_bg) == OK) {
    pair = next_pair_++;
  }
  pairs_[{fg, bg}] = pair;
  return pair;
}

unsigned long TerminalPresenter::attributes_of(const Cell& cell) {
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 7;
  switch (mode_) {
    case ColourMode::none:
      // No colours: backgrounds (the status bar, the block cursor) in
      // reverse video, bright colours (the prompt, the typing) in bold.
      return (bg != 0 ? A_REVERSE : 0) | (fg >= 8 ? A_BOLD : 0);
    case ColourMode::eight:
      return COLOR_PAIR(pair_for(fg, bg)) | (ansi_pair(fg, bg).fg >= 8 ? A_BOLD : 0);
    case ColourMode::sixteen:
    case ColourMode::nearest_256:
    case ColourMode::direct:
      return COLOR_PAIR(pair_for(fg, bg));
  }
  return 0;
}

void TerminalPresenter::show_notice() {
  const int height = getmaxy(stdscr);
  const int width = getmaxx(stdscr);
  const std::vector<std::string> lines = size_notice(width, height);
  erase();
  const int top = std::max(0, (height - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int length = static_cast<int>(lines[i].size());
    attron(A_BOLD);
    mvaddnstr(top + static_cast<int>(i), std::max(0, (width - length) / 2), lines[i].c_str(),
              length);
    attroff(A_BOLD);
  }
}

void TerminalPresenter::draw(const ScreenPage& page, int cursor_row, int cursor_col) {
  const ShownRows shown = shown_rows(page, cursor_row, shown_rows_);
  std::array<chtype, screen_cols + 1> cells{};
  for (int i = 0; i < shown.count; ++i) {
    const int r = shown.rows[static_cast<std::size_t>(i)];
    const ScreenRow& row = page[static_cast<std::size_t>(r - 1)];
    for (int c = 0; c < screen_cols; ++c) {
      cells[c] = shown_char(row.chars[c]) | static_cast<chtype>(attributes_of(row[c]));
    }
    mvaddchnstr(top_ + i, left_, cells.data(), screen_cols);
    if (r == cursor_row) move(top_ + i, left_ + cursor_col - 1);
  }
}

void TerminalPresenter::present(const Screen& screen) {
  if (!active_) return;
  if (too_small_) {
    show_notice();
  } else {
    draw(page_of(screen), screen.row(), screen.col());
  }
  if (screen.bells() > bells_seen_) beep();
  bells_seen_ = screen.bells();
  refresh();
}

void TerminalPresenter::present_page(const ScreenPage& page) {
  if (!active_) return;
  if (too_small_) {
    show_notice();
  } else {
    draw(page, screen_rows, 1);
  }
  refresh();
}

}  // namespace qv
