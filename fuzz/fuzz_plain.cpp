// Fuzzes the plain line mode: arbitrary bytes as the lines typed on
// standard input, played on a compiled world (a Playground's) until the
// input or the game ends, with the plain lines going to standard output and
// a transcript alike. Any crash, sanitizer report, escaped exception or
// hang is a fault, and so is output that was not written to its end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "console/plain_keyboard.h"
#include "console/plain_lines.h"
#include "console/screen.h"
#include "core/game.h"
#include "playground.h"
#include "turn/program.h"

namespace {

// Keeps each run quick: a few hundred commands at most.
constexpr std::size_t max_input = 4096;

void check_written(const char* what, const qv::PlainLines& lines, const std::string& text) {
  if (!lines.failed() && !text.empty() && text.back() == '\n') return;
  std::fprintf(stderr, "fuzz_plain: the %s was not written to its end\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const qv::fuzz::Playground playground;  // one per process, gone at exit
  const std::size_t used = std::min(size, max_input);
  {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), used));
    std::ostringstream out;
    std::ostringstream transcript_out;
    qv::PlainLines lines(out, {true, true, true});
    qv::PlainLines transcript(transcript_out, {false, true, false});
    qv::Screen screen;
    qv::PlainKeyboard keyboard(in, lines, {&transcript});
    qv::Game g(screen, keyboard, 1, playground.dir());
    g.out.add_listener(lines);
    g.out.add_listener(transcript);
    qv::run(g);
    lines.finish();
    transcript.finish();
    check_written("output", lines, out.str());
    check_written("transcript", transcript, transcript_out.str());
  }
  playground.tidy();
  return 0;
}
