// The vocabulary report: for each room, the nouns of its prose that no
// noun word of the vocabulary covers, so that an author sees at a glance
// what a player may type and be told "I can't ...". A report, never an
// error: a guess at nouns, made with a list of the words that are not.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

// The likely nouns of the prose, in order and once each: the last word of
// each run of words after an article or a possessive.
std::vector<std::string> likely_nouns(const std::vector<std::string>& words);

// One line per room with uncovered nouns: "room 15 The Chapel
// (world/rooms-grounds.yaml:120): candle, hymn, pews", then a total.
void write_vocabulary_report(const WorldSource& world, const WorldIndex& index, std::ostream& out);

}  // namespace qv::world
