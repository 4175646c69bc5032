/*
 * Rows that leave a screen arrive through the sink that attach() sets, and add_row() either keeps
 * them as trimmed text or writes them straight to the stream. format() then joins the kept rows
 * and the screen's present rows into one text.
 */
#include "console/transcript.h"

#include <cstdint>

namespace qv {
namespace {

char hex_digit(int value) {
  // The mask keeps the index inside the sixteen digits, so 11 gives 'b' and 18 gives '2'.
  return "0123456789abcdef"[value & 15];
}

std::string colour_line(const char* label, const ScreenRow& row, bool foreground) {
  std::string line = label;
  for (const std::uint8_t colour : foreground ? row.fgs : row.bgs)
    line.push_back(hex_digit(colour));
  return line;
}

}  // namespace

void Transcript::add_row(const ScreenRow& row) {
  if (stream_ == nullptr) {
    gone_.push_back(row_text(row));
    return;
  }
  // Straight from the row's characters, trimmed once.
  std::fwrite(row.chars.data(), 1, row_length(row), stream_);
  std::fputc('\n', stream_);
}

void Transcript::attach(Screen& screen) {
  screen.set_row_sink([this](const ScreenRow& row) { add_row(row); });
}

std::string Transcript::format(const Screen& screen, bool attrs) const {
  std::string out;
  for (const std::string& row : gone_) {
    out += row;
    out += '\n';
  }
  out += transcript_separator;
  out += '\n';
  // Screen rows are counted from 1, so the last one is screen_rows itself.
  for (int r = 1; r <= screen_rows; ++r) {
    const ScreenRow& row = screen.row_cells(r);
    out += row_text(row);
    out += '\n';
    if (attrs) {
      out += colour_line("fg:", row, true);
      out += '\n';
      out += colour_line("bg:", row, false);
      out += '\n';
    }
  }
  return out;
}

}  // namespace qv
