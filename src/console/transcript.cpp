#include "console/transcript.h"

#include <cstdint>

namespace qv {
namespace {

char hex_digit(int value) {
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
  // Straight from the row's characters, trimmed once, and written a batch
  // of rows at a time.
  constexpr std::size_t batch_size = 16 * 1024;
  if (batch_.capacity() < batch_size) batch_.reserve(batch_size);
  batch_.append(row.chars.data(), row_length(row));
  batch_ += '\n';
  if (batch_.size() > batch_size - screen_cols - 1) flush();
}

void Transcript::flush() {
  if (stream_ == nullptr || batch_.empty()) return;
  std::fwrite(batch_.data(), 1, batch_.size(), stream_);
  batch_.clear();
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
