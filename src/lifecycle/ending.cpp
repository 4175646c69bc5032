// The winning pages.
#include "core/program_end.h"
#include "core/replies.h"
#include "core/texts.h"
#include "lifecycle/death.h"
#include "state/catalogue.h"

namespace qv {
namespace {

// The last page's prompt, waiting for any key rather than Return.
void final_prompt(Game& g) {
  g.out.set_role(ColourRole::key_prompt);
  g.out.print_line();
  g.out.print_line(replies::finish_key);
  g.out.text_colour();
  g.out.wait_for_key(PromptKind::any_key);
}

}  // namespace

void ending(Game& g) {
  show_text(g, texts::ending_first);
  show_text(g, texts::ending_second);
  // The last page overwrites the gap and the prompt.
  g.out.key_pause(replies::ending_pause);
  show_text(g, texts::ending_last);
  final_prompt(g);
  end_program(g);
}

}  // namespace qv
