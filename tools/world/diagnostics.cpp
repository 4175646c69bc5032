/*
 * Gathers the messages about a world and prints them in a settled order. error() and warning()
 * append to one list, stamping each entry with the current stage; print_diagnostics() sorts a copy
 * of it and formats each entry. The remaining functions build pieces of message text for the
 * checks.
 */
#include "world/diagnostics.h"

#include <algorithm>
#include <ostream>

namespace qv::world {

void Diagnostics::error(const SourcePos& pos, std::string message) {
  items_.push_back({pos, std::move(message), false, stage_});
  // warnings() is the list's size less this count, so the two must grow together.
  ++errors_;
}

void Diagnostics::warning(const SourcePos& pos, std::string message) {
  items_.push_back({pos, std::move(message), true, stage_});
}

std::string room_label(int r) {
  return "room " + std::to_string(r);
}

std::string object_label(int o) {
  return "object " + std::to_string(o);
}

std::string quote(const std::string& s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (const char c : s) {
    // Where char is signed, a byte such as 0xE9 is negative and would index outside the hex table.
    // As unsigned it splits into 14 and 9 and is shown as \xE9.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u > 0x7E) {
      out += "\\x";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

namespace {

// Letters wrong, missing or added, and neighbours swapped, each one step.
std::size_t typing_distance(const std::string& a, const std::string& b) {
  // d[i][j] is the distance between the first i letters of a and the first j of b; the answer is
  // in the last cell.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // Two swapped neighbours cost one step instead of two changes: "en" against "ne" gives 1.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string did_you_mean(const std::string& typed, const std::vector<std::string>& known) {
  const std::string* best = nullptr;
  // One more than the largest distance allowed, so the first acceptable word is taken.
  std::size_t best_distance = 3;
  // Known words of one or two letters allow no slip, three or four letters allow one, and longer
  // ones two.
  for (const std::string& k : known) {
    // A short word is never two letters off: "to" is not a slip for "at".
    const std::size_t allowed = std::min<std::size_t>(2, (k.size() - 1) / 2);
    const std::size_t distance = typing_distance(typed, k);
    // Distance 0 is the word itself and no suggestion. The strict comparison keeps the earlier
    // word when two are equally near.
    if (distance > 0 && distance <= allowed && distance < best_distance) {
      best = &k;
      best_distance = distance;
    }
  }
  return best ? " (did you mean " + *best + "?)" : "";
}

std::string format_diagnostic(const Diagnostic& d) {
  std::string text = d.pos.file;
  // A position without a line number, such as a whole file, is shown by its file name alone.
  if (d.pos.line > 0) {
    text += ':';
    text += std::to_string(d.pos.line);
  }
  text += ": ";
  if (d.warning) text += "warning: ";
  return text + d.message;
}

namespace {

std::string plural(int n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

void print_diagnostics(const Diagnostics& diagnostics, std::ostream& out) {
  std::vector<Diagnostic> sorted = diagnostics.all();
  // The sort is stable, so messages for the same line stay in the order they were found.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Diagnostic& a, const Diagnostic& b) {
    if (a.stage != b.stage) return a.stage < b.stage;
    if (a.pos.file != b.pos.file) return a.pos.file < b.pos.file;
    return a.pos.line < b.pos.line;
  });
  for (const Diagnostic& d : sorted) out << format_diagnostic(d) << '\n';
  if (!sorted.empty()) {
    out << plural(diagnostics.errors(), "error") << ", "
        << plural(diagnostics.warnings(), "warning") << '\n';
  }
  // Printed even when the list is empty, so that skipped checks do not go unmentioned.
  if (!diagnostics.skipped().empty()) out << diagnostics.skipped() << '\n';
}

}  // namespace qv::world
