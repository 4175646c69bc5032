#include "console/transcript.h"

#include <cstdint>
#include <cstring>

#include "console/trailing_blanks.h"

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

void Transcript::row_gone(const ScreenRow& row) {
  if (stream_ == nullptr) {
    gone_.push_back(row_text(row));
    return;
  }
  // The whole row at once (a copy of a fixed size is no call), then cut
  // after its last character: the batch always has a row's room left.
  char* at = batch_.get() + batched_;
  std::memcpy(at, row.chars.data(), screen_cols);
  const std::size_t n = trimmed_length(std::string_view(at, screen_cols));
  at[n] = '\n';
  batched_ += n + 1;
  if (batched_ > batch_size - screen_cols - 1) flush();
}

void Transcript::stream_to(std::FILE* out) {
  flush();
  stream_ = out;
  // Not make_unique, which would fill it.
  if (!batch_) batch_.reset(new char[batch_size]);
}

void Transcript::flush() {
  if (stream_ == nullptr || batched_ == 0) return;
  std::fwrite(batch_.get(), 1, batched_, stream_);
  batched_ = 0;
}

void Transcript::attach(Screen& screen) {
  screen.send_rows_to(this);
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
