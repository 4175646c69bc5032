// The keyboard of the browser page. Before every wait for a key it hands
// the screen model to the page's presenter, then sleeps (ASYNCIFY) until
// the page has keys, which arrive in the replay tool's key format.
#pragma once

#include <array>
#include <cstdint>

#include "console/keyboard.h"
#include "console/screen.h"

namespace qv {

class BrowserKeyboard : public Keyboard {
 public:
  explicit BrowserKeyboard(const Screen& screen) : screen_(screen) {}

  // Keys already typed ahead are taken without showing the screen in
  // between, as a terminal shows nothing while its input is buffered.
  Key read_key() override;

 private:
  void present();

  const Screen& screen_;
  ScriptedKeyboard pending_{""};
  // One cell as the page reads it: character, foreground << 8, background
  // << 12.
  std::array<std::uint16_t, screen_rows * screen_cols> cells_{};
};

}  // namespace qv
