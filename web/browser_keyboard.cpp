#include "browser_keyboard.h"

#include <emscripten.h>

#include <string>

// clang-format off
EM_JS(void, qv_present, (const std::uint16_t* cells), {
  Module.quorvane.present(HEAPU16.subarray(cells >> 1, (cells >> 1) + 2000));
});

// Saves the play folder to storage if a save changed it, waits for keys,
// then copies whole keys (a two-character key is never
// split) into the buffer and gives their length; the rest stay queued.
EM_ASYNC_JS(int, qv_wait_for_keys, (char* buffer, int capacity), {
  await Module.quorvane.syncSaves();
  const keys = await Module.quorvane.nextKeys(capacity);
  for (let i = 0; i < keys.length; ++i) HEAPU8[buffer + i] = keys.charCodeAt(i);
  return keys.length;
});
// clang-format on

namespace qv {
namespace {

constexpr int key_batch = 4096;

}  // namespace

void BrowserKeyboard::present() {
  events_.send();
  std::size_t i = 0;
  for (int r = 1; r <= screen_rows; ++r) {
    for (const Cell& c : screen_.row_cells(r)) {
      cells_[i++] = static_cast<std::uint16_t>(static_cast<unsigned char>(c.ch) | (c.fg & 15) << 8 |
                                               (c.bg & 15) << 12);
    }
  }
  qv_present(cells_.data());
}

Key BrowserKeyboard::read_key() {
  while (pending_.exhausted()) {
    present();
    std::string keys(key_batch, '\0');
    keys.resize(static_cast<std::size_t>(qv_wait_for_keys(keys.data(), key_batch)));
    pending_.append(keys);
  }
  return pending_.read_key();
}

}  // namespace qv
