/*
 * Turns a fault in an item into a DataError that names the file and, when reading, the line and
 * item as well. On the writing side string() and number() check first, then call separate(), so
 * that a refused item leaves no stray comma behind.
 */
#include "data/scrambled_items.h"

#include <limits>

#include "data/scramble.h"

namespace qv {

void ScrambledItemReader::fail_at(Place at, const std::string& what, const std::string& why) const {
  throw DataError(file_, "line " + std::to_string(at.line) + ", item " + std::to_string(at.item) +
                             " (" + what + "): " + why);
}

void ScrambledItemReader::string_into(ItemLabel what, std::string& plain) {
  const std::string_view raw = stored(what);
  // The plain text is as long as the stored one and is written through data(), so the string must
  // have its full length first.
  plain.resize(raw.size());
  unscramble_word_into(raw, plain.data());
}

int ScrambledItemReader::count(ItemLabel what, int limit) {
  const int n = number(what);
  if (n < 0 || n > limit)
    fail(what.text(), std::to_string(n) + " is outside 0.." + std::to_string(limit));
  return n;
}

void ScrambledItemWriter::string(std::string_view plain, const std::string& what) {
  if (!word_survives_scrambling(plain)) {
    throw DataError(
        file_, what + " " + show_raw(plain) + " would scramble to a double quote or a line break");
  }
  separate();
  out_ += '"' + scramble_word(plain) + '"';
}

void ScrambledItemWriter::number(int n) {
  if (n < std::numeric_limits<num>::min() || n > std::numeric_limits<num>::max()) {
    throw DataError(file_, "the number " + std::to_string(n) + " does not fit 16 bits");
  }
  separate();
  out_ += std::to_string(n);
}

void ScrambledItemWriter::end_line() {
  out_ += "\r\n";
  fresh_line_ = true;
}

void ScrambledItemWriter::separate() {
  // Items 3 and 4 followed by end_line() give "3,4" and a line end; the next item then starts
  // without a comma.
  if (!fresh_line_) out_ += ',';
  fresh_line_ = false;
}

}  // namespace qv
