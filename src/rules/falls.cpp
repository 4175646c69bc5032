/*
 * Maps a room to its fall text, with fall_high for rooms that match neither test.
 */
#include "rules/falls.h"

#include "rules/balance.h"
#include "state/catalogue.h"

namespace qv {

int fall_text(int room) {
  if (in_balance_rooms(room)) return texts::fall_balance;
  if (room == rooms::chasm_near || room == rooms::chasm_far) return texts::fall_chasm;
  return texts::fall_high;
}

}  // namespace qv
