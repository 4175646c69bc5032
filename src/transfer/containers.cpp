/*
 * Finds what a holder contains by scanning the object table for its location code. Nothing keeps a
 * list of contents, so the stored totals are right only after recount_contents has run following a
 * move.
 */
#include "transfer/containers.h"

#include "state/catalogue.h"
#include "state/holders.h"

namespace qv {

int holder_code(int holder) {
  const Holder* h = holder_of(holder);
  return h ? h->contents_code : 0;
}

int count_at(const GameState& s, int code) {
  int n = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) n += s.location(i) == code ? 1 : 0;
  return n;
}

int load_at(const GameState& s, int code) {
  int load = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) == code) load += s.obj(i, col::size);
  }
  return load;
}

void recount_contents(GameState& s, int holder) {
  const int code = holder_code(holder);
  // Code 0 is also the location of carried objects, so going on for a non-holder would count the
  // player's load as its contents.
  if (code == 0 || holder == objects::passage_mechanism) return;
  // One walk over the objects for both totals.
  int count = 0;
  int load = 0;
  // Unrolled: few objects lie in any one holder.
#pragma GCC unroll 4
  for (const auto& row : object_rows(s)) {
    if (row[col::location] != code) continue;
    ++count;
    load += row[col::size];
  }
  s.container_count[holder] = clamp_num(count);
  s.container_load[holder] = clamp_num(load);
}

}  // namespace qv
