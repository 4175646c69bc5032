// The winning pages.
#include "describe/room.h"
#include "game/program.h"
#include "game/texts.h"
#include "lifecycle/death.h"
#include "state/catalogue.h"

namespace qv {
namespace {

// A blank line and the prompt in the key-prompt colours.
void key_prompt(Game& g, std::string_view prompt) {
  g.out.set_colour(colours::key_prompt_fg, colours::key_prompt_bg);
  g.out.print_line();
  g.out.print_line(prompt);
}

}  // namespace

void ending(Game& g) {
  show_text(g, texts::ending_first);
  show_text(g, texts::ending_second);

  key_prompt(g, "Hit [RETURN]");
  const int row_after = g.screen.row();
  g.out.wait_for_return();
  g.out.text_colour();
  // The last page overwrites the gap and the prompt.
  g.screen.move_to(row_after - 2, 1);
  show_text(g, texts::ending_last);

  key_prompt(g, "Hit any key to finish");
  g.out.text_colour();
  g.out.wait_for_key();
  end_program(g);
}

}  // namespace qv
