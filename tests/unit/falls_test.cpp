/*
 * Checks fall_text on six rooms in pairs, each pair sharing one of three texts; a failure names
 * the room, since the whole table runs through a single assertion.
 */
#include "rules/falls.h"

#include <gtest/gtest.h>

#include "state/catalogue.h"

namespace qv {
namespace {

TEST(Falls, EachHighPlaceFallsInItsOwnWords) {
  const struct {
    int room;
    int text;
  } rows[] = {
      {rooms::balance_a_first, texts::fall_balance}, {rooms::balance_b_last, texts::fall_balance},
      {rooms::chasm_near, texts::fall_chasm},        {rooms::chasm_far, texts::fall_chasm},
      {rooms::balance_136, texts::fall_high},        {rooms::transition_41, texts::fall_high},
  };
  for (const auto& row : rows) EXPECT_EQ(fall_text(row.room), row.text) << "room " << row.room;
}

}  // namespace
}  // namespace qv
