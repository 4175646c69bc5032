#include "core/prompt.h"

#include <gtest/gtest.h>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/screen_renderer.h"
#include "core/game.h"

namespace qv {
namespace {

TEST(Prompt, ShowsTheMarkAndKeepsTheLastTwoLines) {
  Screen screen;
  ScriptedKeyboard keys("look\nn\nmy game\n");
  Game g(screen, keys, 1);
  read_command_line(g);
  const Cell mark = screen.cell(1, 1);
  EXPECT_EQ(mark.ch, '>');
  EXPECT_EQ(mark.fg, colours::prompt_fg);
  EXPECT_EQ(mark.bg, colours::prompt_bg);
  EXPECT_EQ(g.s.command_text, "look");
  EXPECT_EQ(g.s.current_line, "look");
  EXPECT_EQ(g.s.previous_line, "");

  read_command_line(g);
  EXPECT_EQ(g.s.current_line, "n");
  EXPECT_EQ(g.s.previous_line, "look");

  // The name questions use the editor alone.
  read_plain_line(g, PromptKind::save_name);
  EXPECT_EQ(g.s.command_text, "my game");
  EXPECT_EQ(g.s.current_line, "n");
  EXPECT_EQ(g.s.previous_line, "look");
  EXPECT_EQ(screen.fg(), colours::text_fg);
}

}  // namespace
}  // namespace qv
