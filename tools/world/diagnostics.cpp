/*
 * Collects findings in the order they arrive and turns them into sorted, readable text. The checks
 * call error() and warning() on one shared Diagnostics, and print_diagnostics later formats a
 * sorted copy followed by the totals.
 */
#include "world/diagnostics.h"

#include <algorithm>
#include <ostream>

namespace qv::world {

void Diagnostics::error(const SourcePos& pos, std::string message) {
  items_.push_back({pos, std::move(message), false});
  // Warnings are counted as the items minus errors_, so each error must be both stored and
  // counted.
  ++errors_;
}

void Diagnostics::warning(const SourcePos& pos, std::string message) {
  items_.push_back({pos, std::move(message), true});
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
    // Plain char may be signed, and a negative value would index before the start of hex. Byte
    // 0xE9 splits into 14 and 9 and is shown as \xE9.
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

std::string format_diagnostic(const Diagnostic& d) {
  std::string text = d.pos.file;
  // A line of 0 or less means the finding belongs to the whole file, so only the file name is
  // shown.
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
  // Stable sorting keeps findings on one line in the order they were made.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Diagnostic& a, const Diagnostic& b) {
    if (a.pos.file != b.pos.file) return a.pos.file < b.pos.file;
    return a.pos.line < b.pos.line;
  });
  for (const Diagnostic& d : sorted) out << format_diagnostic(d) << '\n';
  if (!sorted.empty()) {
    out << plural(diagnostics.errors(), "error") << ", "
        << plural(diagnostics.warnings(), "warning") << '\n';
  }
  // Printed even when there are no findings to count.
  if (!diagnostics.skipped().empty()) out << diagnostics.skipped() << '\n';
}

}  // namespace qv::world
