// The list of objects in running prose: "a lamp, a rope and a book."
#include "describe/object_list.h"

#include <string>

#include "core/game.h"
#include "core/replies.h"
#include "state/display_name.h"

namespace qv {
namespace {

// The list breaks its lines before this column; a break runs on, as one
// of a paragraph's.
constexpr int line_limit = line_width;
constexpr std::string_view between = ", ";
constexpr std::string_view and_between = " and ";

int length_of(const std::string& name) {
  return static_cast<int>(name.size());
}

// A name before the last: on a new line when it and its comma would pass
// the limit.
void write_name(Output& out, const std::string& name) {
  if (out.column() + length_of(name) + 1 > line_limit) out.print_running_line({});
  out.print_text(name);
}

// The last name after others: " and " where its comma would stand, or,
// when that would pass the limit, the comma left blank and "and " on a new
// line.
void write_last_name(Output& out, const std::string& name) {
  const int column = out.column() + static_cast<int>(between.size());
  if (column + length_of(name) + 5 > line_limit) {
    out.print_running_line("  ");
    out.print_text("and ");
  } else {
    out.print_text(and_between);
  }
  out.print_text(name);
}

}  // namespace

void write_object_list(Game& g, int count, int last, int location) {
  const GameState& s = g.s;
  Output& out = g.out;
  bool first = true;
  const auto rows = object_rows(s);
  for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
    const auto& row = rows[static_cast<std::size_t>(i - 1)];
    if (row[col::listed] == 0 || row[col::location] != location) continue;
    const std::string name = display_name(s, i);
    if (i == last) {
      // Written alone when nothing was written before it, or when the
      // count says it is the only one.
      if (count > 1 && !first) {
        write_last_name(out, name);
      } else {
        if (!first) out.print_text(between);
        out.print_text(name);
      }
      out.print_text(".");
      return;
    }
    if (!first) out.print_text(between);
    write_name(out, name);
    first = false;
  }
  if (!first) out.print_text(between);
}

void inventory(Game& g) {
  GameState& s = g.s;
  s.carried_count = 0;
  int listed = 0;
  int last = 0;
  g.out.print_text(replies::carrying_opening);
  const auto rows = object_rows(s);
  // Unrolled, as the room's walk is: few of the objects are carried.
#pragma GCC unroll 4
  for (const auto& row : rows) {
    if (row[col::location] != loc::carried) continue;
    ++s.carried_count;
    // Only listed objects are written; carried objects always are listed,
    // but the list must stay whole even if one is not.
    if (row[col::listed] != 0) {
      ++listed;
      last = static_cast<int>(&row - rows.data()) + 1;
    }
  }
  if (listed == 0) {
    g.out.print_line(replies::carrying_nothing);
    return;
  }
  write_object_list(g, listed, last, loc::carried);
  g.out.print_line();
}

}  // namespace qv
