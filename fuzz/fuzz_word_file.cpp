// Fuzzes the Word.Fil reader: any bytes must give either the contents or a
// DataError, and contents that were read must format and read back the same
// and fill a game state without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/data_error.h"
#include "data/word_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  qv::WordFile contents;
  try {
    contents = qv::parse_word_file(text);
  } catch (const qv::DataError& e) {
    if (std::string(e.what()).empty()) std::abort();
    return 0;
  }
  if (qv::parse_word_file(qv::format_word_file(contents)) != contents) std::abort();
  qv::GameState s;
  qv::apply_word_file(contents, s);
  if (s.vocab.noun_count != static_cast<int>(contents.nouns.size())) std::abort();
  return 0;
}
