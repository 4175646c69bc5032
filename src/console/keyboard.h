// Single keystrokes, from the terminal or from a script.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace qv {

inline constexpr int key_return = 13;
inline constexpr int key_backspace = 8;
// Ctrl-U, which empties the command line.
inline constexpr int key_clear_line = 21;
// The second characters of the two-character keys, as a PC keyboard gives
// them.
inline constexpr int key_up = 72;
inline constexpr int key_down = 80;
inline constexpr int key_left = 75;
inline constexpr int key_right = 77;
inline constexpr int key_home = 71;
inline constexpr int key_end = 79;
inline constexpr int key_page_up = 73;
inline constexpr int key_page_down = 81;
inline constexpr int key_insert = 82;
inline constexpr int key_delete = 83;
inline constexpr int key_f1 = 59;  // F1 to F10 follow on
inline constexpr int key_f11 = 133;
inline constexpr int key_f12 = 134;

// A typed character as the game shows it: letters in capitals.
inline char shown_key(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool is_capital(int code) {
  return code >= 'A' && code <= 'Z';
}

// A plain printable character, as commands and answers are made of.
inline bool is_printable(int code) {
  return code >= ' ' && code <= '~';
}

// A key as the game sees it: one character, or a two-character key (function
// and cursor keys) whose first character has code 0.
struct Key {
  int code = 0;
  int second = 0;  // the second character of a two-character key
  bool two_character() const { return code == 0; }
  bool is(int second_code) const { return two_character() && second == second_code; }
};

// Thrown by a scripted keyboard when a key is wanted and none is left.
struct InputExhausted {};

// What a scripted keyboard does when a key is wanted and none is left: it
// throws InputExhausted, unless it was given a handler that ends the run
// where it stands (a program with nothing to wind down but its output,
// which unwinding the game's stack would cost more than).
class KeysEnd {
 public:
  // `end` must not return; if it does, the keys end as by default.
  void when_keys_end(std::function<void()> end) { end_ = std::move(end); }
  [[noreturn]] void keys_ended() const {
    if (end_) end_();
    throw InputExhausted{};
  }

 private:
  std::function<void()> end_;
};

// Thrown by a keyboard that can wait no longer for a key (a signal, the
// terminal gone): the program ends with this exit status. The program's
// entry point winds the console up as for any other end.
struct KeyboardClosed {
  int status = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Blocks until a key is available.
  virtual Key read_key() = 0;
  // Drops the keys typed before now, so that a question answered by a
  // single key takes no key meant for an earlier line. A script's keys
  // are all meant, so by default nothing is dropped.
  virtual void discard_typeahead() {}
  // The key that answers a one-key question. A keyboard that reads whole
  // lines takes the next line's first character.
  virtual Key read_answer_key() { return read_key(); }
};

// Plays back a byte stream: LF and CR are Return, BS and DEL are
// Backspace, and a NUL byte followed by one more byte is a two-character
// key. Other bytes are keys as they stand.
class ScriptedKeyboard : public Keyboard, public KeysEnd {
 public:
  explicit ScriptedKeyboard(std::string bytes) : bytes_(std::move(bytes)) {}
  Key read_key() override;
  // The next byte, or -1 when there is none.
  int next_byte() { return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : -1; }
  bool exhausted() const { return pos_ >= bytes_.size(); }
  // More keys after the ones already given (tests and the browser feed a
  // game in steps). Keys already read are dropped first, so a long game
  // fed in batches keeps only what is still to come.
  void append(const std::string& bytes) {
    if (exhausted()) {
      bytes_.clear();
      pos_ = 0;
    }
    bytes_ += bytes;
  }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

// The same key stream read from a descriptor as the game asks for keys, a
// buffer at a time, so a stream of any length needs no more memory than a
// short one. The end of the stream, or a fault reading it, is the end of
// the keys; so is a failed write to `output`, where the run's output
// goes, since nobody could see the rest of the run.
class StreamKeyboard : public Keyboard, public KeysEnd {
 public:
  explicit StreamKeyboard(int fd, std::FILE* output = nullptr) : fd_(fd), output_(output) {}
  Key read_key() override;
  // Inline while the buffer lasts: every key of a long run comes here.
  int next_byte() {
    if (pos_ < len_) return static_cast<unsigned char>(buffer_[pos_++]);
    return next_byte_read();
  }
  // The errno of a read that failed (the keys then end), or 0.
  int read_error() const { return read_error_; }

 private:
  static constexpr std::size_t buffer_size = 16 * 1024;
  int fd_;
  std::FILE* output_;
  bool ended_ = false;
  int read_error_ = 0;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  // Not filled at construction: only the bytes a read put there are used.
  std::array<char, buffer_size> buffer_;
  // Reads the next buffer's worth.
  int next_byte_read();
};

}  // namespace qv
