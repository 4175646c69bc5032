/*
 * Runs one Game on scripted typing and checks what each reader stores. Both readers replace
 * command_text, but only read_command_line moves current_line into previous_line, so answers to
 * name questions stay out of that history. The steps share one state and must keep their order.
 */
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
  ScriptedKeyboard keys("look\nn\nmy game\nlook 42\n");
  Game g(screen, keys, 1);
  read_command_line(g, PromptKind::command, false);
  const Cell mark = screen.cell(1, 1);
  EXPECT_EQ(mark.ch, '>');
  EXPECT_EQ(mark.fg, colours::prompt_fg);
  EXPECT_EQ(mark.bg, colours::prompt_bg);
  EXPECT_EQ(g.s.command_text, "look");
  EXPECT_EQ(g.s.current_line, "look");
  EXPECT_EQ(g.s.previous_line, "");

  read_command_line(g, PromptKind::command, false);
  EXPECT_EQ(g.s.current_line, "n");
  EXPECT_EQ(g.s.previous_line, "look");

  // The name questions use the editor alone.
  read_plain_line(g, PromptKind::save_name, false);
  EXPECT_EQ(g.s.command_text, "my game");
  EXPECT_EQ(g.s.current_line, "n");
  EXPECT_EQ(g.s.previous_line, "look");
  EXPECT_EQ(screen.fg(), colours::text_fg);

  // In the digits-only mode the editor refuses the other letters.
  read_plain_line(g, PromptKind::save_name, true);
  // Of "look 42" the l and both digits get through; o, o, k and the blank are dropped.
  EXPECT_EQ(g.s.command_text, "l42");
}

}  // namespace
}  // namespace qv
