// The keyboard of the browser page. Before every wait for a key it hands
// the page what the game said since the last wait (a batch of its output
// events) and the screen model for the presenter's grid, then sleeps
// (ASYNCIFY) until the page has keys, which arrive in the replay tool's
// key format.
#pragma once

#include <array>
#include <cstdint>

#include "console/keyboard.h"
#include "console/screen.h"
#include "page_events.h"

namespace qv {

class BrowserKeyboard : public Keyboard, public OutputListener {
 public:
  BrowserKeyboard(const Screen& screen, PageEvents& events) : screen_(screen), events_(events) {}

  // Keys already typed ahead are taken without showing the screen in
  // between, as a terminal shows nothing while its input is buffered.
  Key read_key() override;
  // The last screen of a run is shown as the game ends, before it is
  // cleared, even when keys typed ahead took the game there. Listens
  // after the page's events, so that they hold the end.
  void game_over(int, int) override { present(); }

 private:
  void present();

  const Screen& screen_;
  PageEvents& events_;
  ScriptedKeyboard pending_{""};
  // One cell as the page reads it: character, foreground << 8, background
  // << 12.
  std::array<std::uint16_t, screen_rows * screen_cols> cells_{};
};

}  // namespace qv
