// Reading the objects a command names: the selection and exclusion lists,
// the container finder, the exact noun, "it", "all", the capitalised name
// and the end of wearing.
#include <gtest/gtest.h>

#include <vector>

#include "parser_vocabulary.h"
#include "state/display_name.h"
#include "transfer/object_lists.h"
#include "transfer/object_names.h"
#include "transfer/phrases.h"
#include "transfer/wearing.h"
#include "transfer_fixture.h"

namespace qv::transfer_test {
namespace {

using namespace extra;

// Slots count from 1 and `used` is the index of the last one filled, so the loop includes it and
// leaves slot 0 out.
std::vector<int> slots_of(const ObjectList& list) {
  std::vector<int> out;
  for (int k = 1; k <= list.used; ++k) out.push_back(list.slots[k]);
  return out;
}

TEST(TransferLists, SelectionInVocabularyOrderWithLongerWordsFirst) {
  TransferGame t;
  // "silver key" is matched and blanked before the bare "key" is looked for, so the "key" at the
  // front is what yields generic_key. Searched the other way round, the short word could eat part
  // of the longer name. The result follows the vocabulary, not the typing: the lamp is typed last
  // and comes first.
  EXPECT_EQ(slots_of(read_selection_list(t.s(), "key goblet silver key lamp")),
            (std::vector<int>{lamp, silver_key, generic_key, goblet}));
  EXPECT_EQ(slots_of(read_selection_list(t.s(), "spoon")), std::vector<int>{});
  // A word is found inside another by plain search: "cup" in "cupboard".
  EXPECT_EQ(slots_of(read_selection_list(t.s(), "cupboard")), std::vector<int>{goblet});
}

// Each word found is blanked out before the next is looked for, so the
// blanks it leaves can begin a later word: " ring" in "keyring".
TEST(TransferLists, TheBlanksOfAWordFoundCanBeginALaterWord) {
  GameState s;
  parser_test::fill_parser_state(
      s, parser_test::parser_words({{"key", 40}, {" ring", 41}, {"ring", 42}}));
  // Blanking "key" leaves three blanks before "ring", and the last of them completes " ring",
  // giving 41. That match blanks the letters too, so plain "ring" finds nothing and 42 is absent.
  // Typed alone, "ring" has no blank before it, so the next line expects just 42.
  EXPECT_EQ(slots_of(read_selection_list(s, "keyring")), (std::vector<int>{40, 41}));
  EXPECT_EQ(slots_of(read_selection_list(s, "ring")), (std::vector<int>{42}));
}

// Mend: twenty slots, and the words beyond the twentieth are ignored.
TEST(TransferLists, TheTwentyFirstWordIsIgnored) {
  TransferGame t;
  const std::string toys =
      "newt vole wren moth frog toad hare mole crab wasp lynx ibis yak gnu "
      "emu owl bat";
  // Four objects and seventeen toys make 21 names. The four fill slots 1 to 4 and toys 84 to 99
  // fill slots 5 to 20, which leaves no slot for toy 100.
  const ObjectList list = read_selection_list(t.s(), "lamp rod goblet feather " + toys);
  EXPECT_EQ(list.used, selection_slots);
  EXPECT_EQ(list.slots[selection_slots], last_toy - 1);  // the owl
  EXPECT_FALSE(list.contains(last_toy));                 // the bat, 21st

  const Exclusion ex = read_exclusion_list(t.g, "lamp rod goblet feather " + toys,
                                           ExclusionForm::anywhere, loc::carried, "notice");
  EXPECT_EQ(ex.list.used, selection_slots);
  EXPECT_FALSE(ex.excludes(last_toy));
}

TEST(TransferLists, TwentyOneNamedWhenPuttingOnTheTable) {
  TransferGame t;
  const int named[] = {lamp, rod, goblet, feather};
  for (int i : named) t.hold(i);
  // hold() sets locations and totals directly, so all 21 objects reach the hands without passing
  // through a take command.
  for (int i = newt; i <= last_toy; ++i) t.hold(i);
  const std::vector<std::string> reply = t.run(
      "put lamp rod goblet feather newt vole wren moth frog toad hare mole crab wasp lynx "
      "ibis yak gnu emu owl bat on table");
  // This has to be an ASSERT: back() on an empty vector is undefined, so the test must stop here
  // if no lines came.
  ASSERT_EQ(reply.size(), 20u);
  EXPECT_EQ(reply.back(), "A toy owl: Done.");
  EXPECT_EQ(t.s().location(last_toy), loc::carried);
  EXPECT_TRUE(totals_recount(t.s()));
}

TEST(TransferLists, TwentyOneKeptWhenDroppingAllBut) {
  TransferGame t;
  for (int i : {lamp, knapsack, goblet, feather}) t.hold(i);
  for (int i = newt; i <= last_toy; ++i) t.hold(i);
  // Here the limit works the other way. The bat is named as kept but is the 21st word, so it falls
  // outside the exclusion and is the one object dropped.
  EXPECT_EQ(t.reply("drop all but lamp knapsack goblet feather newt vole wren moth frog toad "
                    "hare mole crab wasp lynx ibis yak gnu emu owl bat"),
            "A toy bat: Dropped.\n");
  EXPECT_TRUE(totals_recount(t.s()));
}

TEST(TransferLists, ExclusionFormsAAndB) {
  TransferGame t;
  // Nothing is held in this test, yet the objects are still listed: the list records what is
  // named, and whether it is in hand is a separate question.
  const auto excluded = [&](const char* text, ExclusionForm form) {
    return slots_of(read_exclusion_list(t.g, text, form, loc::carried, "notice").list);
  };
  using F = ExclusionForm;
  EXPECT_EQ(excluded("lamp goblet", F::anywhere), (std::vector<int>{lamp, goblet}));
  EXPECT_EQ(excluded("all in knapsack but lamp", F::after_but), std::vector<int>{lamp});
  // All the text after "but" is read, so the knapsack is excluded along with the lamp. When the
  // container stands before "but", as in the line above, it is left out; with neither "but" nor
  // "except" the list is empty.
  EXPECT_EQ(excluded("all but lamp in knapsack", F::after_but), (std::vector<int>{lamp, knapsack}));
  EXPECT_EQ(excluded("all in knapsack except lamp", F::after_but), std::vector<int>{lamp});
  EXPECT_EQ(excluded("all lamp in knapsack", F::after_but), std::vector<int>{});
  EXPECT_EQ(t.output(), std::vector<std::string>{});
}

TEST(TransferLists, KeyWordInAnExclusion) {
  TransferGame t;
  t.hold(gold_key);
  Exclusion one = read_exclusion_list(t.g, "key", ExclusionForm::anywhere, loc::carried, "n");
  EXPECT_TRUE(one.excludes(gold_key));
  EXPECT_FALSE(one.all_keys);

  // The fourth argument says where to look for the keys. The gold key is in hand, not at 93, so
  // the word finds no real key and stays in the list as generic_key.
  Exclusion none = read_exclusion_list(t.g, "key", ExclusionForm::anywhere, 93, "n");
  EXPECT_EQ(slots_of(none.list), std::vector<int>{generic_key});

  t.hold(silver_key);
  Exclusion both =
      read_exclusion_list(t.g, "key", ExclusionForm::anywhere, loc::carried, "Several keys.");
  EXPECT_TRUE(both.all_keys);
  EXPECT_TRUE(both.excludes(silver_key));
  // The strange key was not picked up, but all_keys makes excludes() answer yes for it as well,
  // while the lamp is unaffected.
  EXPECT_TRUE(both.excludes(strange_key));
  EXPECT_FALSE(both.excludes(lamp));
  // The output covers all three reads, so this also shows that "n" was not printed when one key or
  // none was found.
  EXPECT_EQ(t.output(), std::vector<std::string>{"Several keys."});
}

TEST(TransferLists, PhraseReaders) {
  TransferGame t;
  const GameState& s = t.s();
  EXPECT_EQ(find_container(s, "knapsack"), knapsack);
  EXPECT_EQ(find_container(s, "knapsack on the left"), knapsack);
  EXPECT_EQ(find_container(s, "box"), 0);
  // A key is returned as readily as a knapsack, so a nonzero result tells which object is named,
  // not that it can hold things.
  EXPECT_EQ(find_container(s, "silver key"), silver_key);

  EXPECT_EQ(exact_noun(s, "silver key"), silver_key);
  // Unlike find_container, which accepts trailing words, exact_noun needs the whole text to be one
  // name; 0 means no match, also for empty text.
  EXPECT_EQ(exact_noun(s, "silver key ring"), 0);
  EXPECT_EQ(exact_noun(s, "cup"), goblet);
  EXPECT_EQ(exact_noun(s, ""), 0);

  // The test looks at how the text begins, so longer words that start with "all" or "everything"
  // pass too, while "lamp all" does not.
  for (const char* all : {"all", "allspice", "everything", "everythingness"}) {
    EXPECT_TRUE(is_all_command(all)) << all;
  }
  for (const char* not_all : {"al", "every", "lamp all", ""}) {
    EXPECT_FALSE(is_all_command(not_all)) << not_all;
  }

  EXPECT_EQ(apply_it_rule(s, "it"), "it");
  // Before this no noun is remembered and "it" comes back unchanged. `s` refers to the same state,
  // so it sees the new value.
  t.s().last_noun = "rod";
  EXPECT_EQ(apply_it_rule(s, "it"), "rod");
  EXPECT_EQ(apply_it_rule(s, "item"), "item");
}

TEST(TransferLists, CapitalisedNameAndUnwearing) {
  TransferGame t;
  GameState& s = t.s();
  EXPECT_EQ(capitalised_name(s, lamp), "A lamp");
  EXPECT_EQ(capitalised_name(s, anvil), "An anvil");
  s.vocab.object_name[lamp] = "";
  EXPECT_EQ(capitalised_name(s, lamp), "");
  // A name that starts with a digit has no letter to raise and must come back as it is, just as an
  // empty one does.
  s.vocab.object_name[lamp] = "42 lamps";
  EXPECT_EQ(capitalised_name(s, lamp), "42 lamps");

  s.knapsack_worn = 1;
  s.garment_worn = 1;
  unwear(s, knapsack);
  unwear(s, garment);
  EXPECT_EQ(display_name(s, knapsack), "a knapsack");
  EXPECT_EQ(display_name(s, garment), "a surcoat");
  EXPECT_EQ(s.knapsack_worn, 0);
  EXPECT_EQ(s.garment_worn, 0);
  unwear(s, knapsack);  // not worn: nothing changes
  EXPECT_EQ(display_name(s, knapsack), "a knapsack");
  s.vocab.object_name[lamp] = "a lamp";
  // The lamp has no worn state, so the call must leave its name alone; the line above restores an
  // ordinary name for the comparison.
  unwear(s, lamp);
  EXPECT_EQ(display_name(s, lamp), "a lamp");
}

}  // namespace
}  // namespace qv::transfer_test
