// What a headless run shows: every row that left the screen, in order, then
// the final screen. The replay tool prints it; golden tests compare it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/screen.h"

namespace qv {

inline constexpr const char* transcript_separator = "==== screen ====";

class Transcript final : public RowSink {
 public:
  Transcript() = default;
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  // Collects every row that leaves `screen` from now on (the screen keeps a
  // reference to this transcript, which must outlive it or be detached).
  void attach(Screen& screen);
  // Writes the departing rows to `out` in batches instead of keeping them,
  // so a long run needs no more memory than a short one; format() then
  // starts at the separator. flush() (or the end of the transcript) writes
  // the rows of a batch not yet written.
  void stream_to(std::FILE* out);
  void add_row(const ScreenRow& row) { row_gone(row); }
  void row_gone(const ScreenRow& row) override;
  void flush();
  ~Transcript() { flush(); }
  const std::vector<std::string>& rows_gone() const { return gone_; }

  // The rows gone, the separator line, then the 25 rows of `screen`, each
  // without trailing blanks. With attrs, every final row is followed by
  // "fg:" and "bg:" lines of 80 hex digits, the colours of its cells.
  std::string format(const Screen& screen, bool attrs) const;

 private:
  std::vector<std::string> gone_;
  std::FILE* stream_ = nullptr;
  static constexpr std::size_t batch_size = 16 * 1024;
  // Rows not yet written to stream_; left unfilled, as only the written
  // part is read.
  std::unique_ptr<char[]> batch_;
  std::size_t batched_ = 0;
};

}  // namespace qv
