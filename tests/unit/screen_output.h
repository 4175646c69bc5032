// An output drawn onto a bare screen model, as a game draws it, for tests
// of the console's pieces without a game.
#pragma once

#include <string>

#include "console/keyboard.h"
#include "console/line_editor.h"
#include "console/output.h"
#include "console/screen.h"
#include "console/screen_renderer.h"

namespace qv::test {

struct ScreenOutput {
  ScreenOutput(Screen& screen, Keyboard& keyboard) : renderer(screen), out(keyboard) {
    out.add_listener(renderer);
  }
  ScreenRenderer renderer;
  Output out;
};

// The editor at the screen's cursor, as the ">" prompt runs it.
inline std::string edit_on(Screen& screen, Keyboard& keyboard, bool digits_only,
                           const LineHistory* history = nullptr,
                           PromptKind kind = PromptKind::command) {
  ScreenOutput drawn(screen, keyboard);
  return edit_line(drawn.out, kind, digits_only, history);
}

}  // namespace qv::test
