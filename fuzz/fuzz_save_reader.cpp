// Fuzzes the saved-game reader: any bytes must give either a state or a
// reason, a state that was read must write out and read back the same, and
// the quick pass must take no file the reader refuses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "data/save_file.h"

namespace {

// The world the file is read against: a few objects, named as the seeds
// name them, and fewer rooms than the largest world, so the room and
// location checks have edges to find.
qv::GameState fresh_state() {
  qv::GameState s;
  s.vocab.object_count = 12;
  s.vocab.room_count = 50;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    s.vocab.object_name[i] = "object " + std::to_string(i);
  }
  return s;
}

std::string written(const qv::GameState& s) {
  std::ostringstream out;
  qv::write_state(out, s);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  qv::GameState first = fresh_state();
  std::string error;
  // The quick pass may leave a sound file to the full read, but never
  // take one that the full read refuses.
  const bool quick = qv::quickly_fits(in.str(), first);
  if (!qv::read_state(in, first, error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    if (quick) std::abort();
    return 0;
  }
  const std::string text = written(first);
  std::istringstream again(text);
  qv::GameState second = fresh_state();
  if (!qv::read_state(again, second, error)) std::abort();
  if (written(second) != text) std::abort();
  return 0;
}
