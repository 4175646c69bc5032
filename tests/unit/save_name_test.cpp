/*
 * Checks how a typed name becomes the name of a save file, or which fault it gives. One table of
 * typed text, expected file and expected fault drives a single parameterised test. Its rows also
 * fix the order of the steps: the name is cut to eight characters first, then blanks at its end
 * are dropped, and only what is left is judged. A separate test covers the messages for the
 * faults.
 */
#include "lifecycle/save_name.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qv {
namespace {

struct NameCase {
  const char* typed;
  const char* file;  // empty when refused
  SaveNameFault fault;
};

// Names the case by what was typed.
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << '"' << c.typed << '"';
}

// Holds nothing of its own; the rows come from the instantiation below.
class SaveNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveNameTest, GivesTheFileOrTheFault) {
  const SaveFileName name = save_file_name(GetParam().typed);
  EXPECT_EQ(name.file, GetParam().file) << '"' << GetParam().typed << '"';
  EXPECT_EQ(name.fault, GetParam().fault) << '"' << GetParam().typed << '"';
}

// In "cave    x.y" the cut leaves "cave" and four blanks, so the dot is never judged, while the
// slash in "abcdefg/" is the eighth character and is. "my game" is refused because only blanks at
// the end are dropped.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveNameTest,
    ::testing::Values(NameCase{"cave", "cave.SAV", SaveNameFault::none},
                      NameCase{"adventurer", "adventur.SAV", SaveNameFault::none},
                      NameCase{"adventure", "adventur.SAV", SaveNameFault::none},
                      NameCase{"12345678", "12345678.SAV", SaveNameFault::none},
                      NameCase{"my-game_2", "my-game_.SAV", SaveNameFault::none},
                      NameCase{"cave  ", "cave.SAV", SaveNameFault::none},
                      NameCase{"", "", SaveNameFault::empty},
                      NameCase{"   ", "", SaveNameFault::empty},
                      // Anything that could leave the folder or is no plain name.
                      NameCase{"../cave", "", SaveNameFault::bad_character},
                      NameCase{"..", "", SaveNameFault::bad_character},
                      NameCase{"/etc/passwd", "", SaveNameFault::bad_character},
                      NameCase{"a\\b", "", SaveNameFault::bad_character},
                      NameCase{"cave.sav", "", SaveNameFault::bad_character},
                      NameCase{"my game", "", SaveNameFault::bad_character},
                      // Only the first eight characters must be fit for a name.
                      NameCase{"adventurer's", "adventur.SAV", SaveNameFault::none},
                      NameCase{"abcdefgh/../x", "abcdefgh.SAV", SaveNameFault::none},
                      NameCase{"cave    x.y", "cave.SAV", SaveNameFault::none},
                      NameCase{"        x", "", SaveNameFault::empty},
                      NameCase{"abcdefg/", "", SaveNameFault::bad_character},
                      NameCase{"~", "", SaveNameFault::bad_character}));

TEST(SaveNameMessageTest, EveryFaultHasAOneLineMessage) {
  // A new fault must be added to this list by hand to have its message checked.
  for (SaveNameFault fault : {SaveNameFault::empty, SaveNameFault::bad_character}) {
    const std::string_view message = save_name_message(fault);
    EXPECT_FALSE(message.empty());
    EXPECT_LE(message.size(), 75u);
  }
}

}  // namespace
}  // namespace qv
