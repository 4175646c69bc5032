// The commands a player types that the handlers' own words already answer
// once they are read another way: the walk up or down the stairs, and what
// is put into the opening or onto the dais.
#pragma once

#include "parser/command.h"
#include "state/game_state.h"

namespace qv {

// "climb stairs", "go down the ladder": climb and go on a phrase that ends
// in a word for stairs or a ladder become "go up" or "go down" (noun_text
// the direction). Without "up" or "down" said, the way up is taken, or the
// way down where there is none up; with neither, nothing changes.
bool read_as_walk(const GameState& s, Command& c);

// "put lamp down chute": with no preposition found, "down" before a phrase
// that names the opening reads as "through".
void read_down_the_opening(const Vocabulary& v, Command& c);

// "put lamp in chute", "drop lamp through the well": put or drop into or
// through the opening is putting through it (verb put, preposition through).
void read_into_the_opening(const Vocabulary& v, Command& c);

// "put piano on dais", with the dais here: the dais holds nothing, and what
// is put on it is dropped. The command becomes drop, its noun phrase the
// first phrase, with no preposition; true when it did.
bool read_onto_the_dais(const GameState& s, Command& c);

}  // namespace qv
