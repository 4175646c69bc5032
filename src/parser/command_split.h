// Cutting a typed line into commands and tidying each command before its
// words are recognised. Pure text work: no vocabulary is consulted.
#pragma once

#include <string>

#include "parser/command.h"
#include "state/game_state.h"

namespace qv {

// When the line still has a rest, makes it the command (leading blanks and
// full stops removed) and returns true; otherwise returns false and a new
// line must be read.
bool take_pending_command(GameState& s);

// Every run of blanks becomes one blank.
void collapse_blanks(std::string& text);
// Cuts command_text at the first "." or " then ", keeping the rest in
// pending_text (more_pending set). Nothing happens without a separator.
void cut_at_separator(GameState& s);
void drop_trailing_blanks(std::string& text);
// The three steps above, in order, on command_text.
void tidy_and_cut(GameState& s);

// Removes every " the " and then every " and " between two words.
void remove_filler_words(std::string& text);

// c.noun_text := c.text (the noun phrase as typed); a phrase that is
// exactly "it" becomes last_noun, once something has been named.
void replace_it(Command& c, const std::string& last_noun);

}  // namespace qv
