// The list of objects in running prose: "a lamp, a rope and a book."
#include "describe/object_list.h"

#include <string>

#include "core/game.h"
#include "state/display_name.h"

namespace qv {
namespace {

// The list breaks its lines before this column.
constexpr int line_limit = line_width;

// Where the writer goes on: the row and column after the text it has
// written so far, kept apart from the cursor so that it can step back over
// the ", " after a name.
struct Pen {
  int row;
  int col;
};

Pen at_cursor(const Screen& screen) {
  return {screen.row(), screen.col()};
}

// A name before the last: on a new line when it would pass the limit,
// followed by ", ".
void write_name(Screen& screen, Pen& pen, const std::string& name) {
  const int length = static_cast<int>(name.size());
  if (screen.col() + length + 1 > line_limit) {
    screen.new_line();
    pen = at_cursor(screen);
  } else {
    screen.move_to(pen.row, pen.col);
  }
  screen.write(name);
  screen.write(", ");
  pen.col += length + 2;
}

// The last name, followed by ".": " and " over the ", " of the name before
// it, or, when that would pass the limit, the comma blanked and "and " on a
// new line. With nothing written before it, it is written alone.
void write_last_name(Screen& screen, Pen& pen, const std::string& name, bool after_others) {
  const int length = static_cast<int>(name.size());
  const int column = screen.col();
  if (after_others) {
    pen.col -= 2;
    screen.move_to(pen.row, pen.col);
    if (column + length + 5 > line_limit) {
      screen.write(" ");
      screen.new_line();
      pen = at_cursor(screen);
      screen.write("and ");
      pen.col += 4;
    } else {
      screen.write(" and ");
      pen.col += 5;
    }
  }
  screen.move_to(pen.row, pen.col);
  screen.write(name);
  screen.write(".");
}

}  // namespace

void write_object_list(Game& g, int count, int last, int location) {
  GameState& s = g.s;
  Pen pen = at_cursor(g.screen);
  int written = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.obj(i, col::listed) == 0 || s.location(i) != location) continue;
    if (i == last) {
      write_last_name(g.screen, pen, display_name(s, i), count > 1 && written > 0);
      return;
    }
    write_name(g.screen, pen, display_name(s, i));
    ++written;
  }
}

void inventory(Game& g) {
  GameState& s = g.s;
  s.carried_count = 0;
  int listed = 0;
  int last = 0;
  g.out.print_text("You're carrying ");
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) != loc::carried) continue;
    ++s.carried_count;
    // Only listed objects are written; carried objects always are listed,
    // but the list must stay whole even if one is not.
    if (s.obj(i, col::listed) != 0) {
      ++listed;
      last = i;
    }
  }
  if (listed == 0) {
    g.out.print_line("nothing.");
    return;
  }
  write_object_list(g, listed, last, loc::carried);
  g.out.print_line();
}

}  // namespace qv
