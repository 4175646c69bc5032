// A keyboard that keeps every key the game takes from another, as the key
// stream the replay tool reads: what a --transcript file records so that
// the run can be played again exactly.
#pragma once

#include <string>

#include "console/keyboard.h"

namespace qv {

// The bytes of a key in the replay tool's key stream (ScriptedKeyboard):
// Return as LF, Backspace as BS, a two-character key as NUL and its second
// character, any other key as its code.
std::string key_stream_bytes(const Key& key);

class RecordingKeyboard : public Keyboard {
 public:
  explicit RecordingKeyboard(Keyboard& keys) : keys_(keys) {}

  Key read_key() override { return kept(keys_.read_key()); }
  void discard_typeahead() override { keys_.discard_typeahead(); }
  Key read_answer_key() override { return kept(keys_.read_answer_key()); }

  // Every key taken so far, as a key stream.
  const std::string& keys() const { return stream_; }

 private:
  Key kept(const Key& key) {
    stream_ += key_stream_bytes(key);
    return key;
  }

  Keyboard& keys_;
  std::string stream_;
};

}  // namespace qv
