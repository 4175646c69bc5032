// Examining and reading: fixed descriptions, long texts, states, contents
// and the two documents that vanish once read.
#include <gtest/gtest.h>

#include "verbs_fixture.h"

namespace qv::verbs_test {
namespace {

// In room 87, whose extra text shows that a text of a verb's own is followed
// by the room's text back in the buffer.
void in_room_87(Play& p) {
  // go_to describes the room before any command is played, and that output is kept out of the next
  // reply. A row that starts here therefore compares only what its own command prints.
  p.go_to(rooms::chasm_near);
}
// Room 87, with object i lying there.
std::function<void(Play&)> in_room_87_with(int i) {
  // The number i is captured by value because the returned setup runs later, inside run_case, when
  // this function's parameter is long gone.
  return [i](Play& p) {
    in_room_87(p);
    p.place(i, rooms::chasm_near);
  };
}
// Serves as the check of the rows whose verb prints a record of its own. The record number and the
// first line of the buffer are tested separately, so a verb that puts back only one of the two
// fails. Giving a row this check also turns off run_case's comparison of the saved state before
// and after, because that comparison is made only for rows without a check.
void text_reloaded(Play& p) {
  EXPECT_EQ(p.s.text_record, 74);
  EXPECT_TRUE(buffer_reads(p.s, "Extra text of room 87."));
}

// Each row gets a fresh game, and a null setup leaves it at the first prompt in room 2. Rows
// without a check must leave the saved state unchanged apart from moves, so plain descriptions are
// held to the same rule as refusals. The refusals for absent things use the stored name: "examine
// jug" is answered with "a vase".
TEST(VerbsExamine, ExamineTable) {
  run_cases({
      {"plain object", nullptr, "examine vase", "I see nothing unusual about a vase.\n"},
      {"absent, by its stored name", [](Play& p) { p.place(vase, 3); }, "examine jug",
       "I don't see a vase here.\n"},
      {"elsewhere", nullptr, "examine box", "I don't see a box here.\n"},
      {"out of play", nullptr, "examine scroll", "I don't see a scroll here.\n"},
      {"closed door", nullptr, "examine door", "The door is closed.\n"},
      {"open door", [](Play& p) { p.s.door_open[2] = 1; }, "examine door", "The door is open.\n"},
      {"potion", in_room_87_with(potion), "examine potion", "Text 15.\n", text_reloaded},
      {"potion after drinking",
       [](Play& p) {
         // potion_drunk takes the potion out of play, and the next line puts it back in room 2
         // where the player stands. The refusal must then come from the potion having been drunk,
         // not from its being somewhere else.
         p.potion_drunk();
         p.place(potion, 2);
       },
       "examine potion", "I don't see a potion here.\n"},
      {"label before the potion", nullptr, "examine label", "I don't see a label here.\n"},
      {"label after the potion",
       [](Play& p) {
         in_room_87(p);
         // This must come before the label is placed. potion_drunk itself puts the label at
         // landing_location, so in the opposite order it would carry the label off again from the
         // room where the row wants it.
         p.potion_drunk();
         p.place(label, rooms::chasm_near);
       },
       "examine label", "Text 16.\n", text_reloaded},
      {"garment", in_room_87_with(garment), "examine helmet", "Text 26.\n", text_reloaded},
      {"proclamation", in_room_87_with(proclamation), "examine proclamation",
       "The proclamation reads as follows...\n\nText 71.\n", text_reloaded},
      {"pronouncement", in_room_87_with(pronouncement), "examine pronouncement",
       "The pronouncement reads as follows...\n\nText 72.\n", text_reloaded},
      {"sampler", in_room_87_with(described_by_text), "examine sampler", "Text 40.\n",
       text_reloaded},
      {"parchment on the floor", nullptr, "examine parchment",
       "First you must be holding the parchment.\n"},
      {"scroll on the floor", [](Play& p) { p.place(scroll, 2); }, "examine scroll",
       "First you must be holding the scroll.\n"},
      {"inscription before the lever", [](Play& p) { p.go_to(rooms::panel_room); },
       "examine inscription", "Text 33.\n",
       [](Play& p) {
         // Here the record number and the buffer differ on purpose: text_record stays at 33, the
         // inscription just printed, while the buffer holds the text of record 32. The rows in
         // room 87 expect the room's own number back instead, so text_reloaded cannot be used for
         // this one.
         EXPECT_EQ(p.s.text_record, 33);
         EXPECT_TRUE(buffer_reads(p.s, "Text 32."));
       }},
      {"inscription after the lever",
       [](Play& p) {
         p.go_to(rooms::panel_room);
         // The lever is set after go_to has already described the room. Text 34 in the buffer must
         // therefore be chosen by the command itself from the current state of the lever; a buffer
         // merely kept from the arrival would fail.
         p.s.lever_pulled = 1;
       },
       "examine inscription", "Text 33.\n",
       [](Play& p) { EXPECT_TRUE(buffer_reads(p.s, "Text 34.")); }},
      {"dial", [](Play& p) { p.s.dial_setting = 537; }, "examine dial",
       "The dial is set to 537\n"},  // the trailing blank ends the row
      {"lamp off", nullptr, "examine lamp", "It is currently off.\n"},
      {"lamp lit", [](Play& p) { p.s.lamp_lit = 1; }, "examine lamp",
       "The lamp is shining brightly.\n"},
  });
}

// A holder that holds something lists it; an empty one has its sentence.
TEST(VerbsExamine, ContentsTable) {
  run_cases({
      {"surface at the start", nullptr, "examine table", "A table holds:\n  a sword.\n"},
      {"empty altar", nullptr, "examine altar", "On one side is embossed - ACME ALTAR COMPANY.\n"},
      {"laden altar",
       [](Play& p) {
         // The crown (67) is laid down before the vase (66), yet the vase is expected first. The
         // listing must not follow the order of arrival; the expected order is that of the object
         // numbers.
         p.place(crown, loc::on_altar);
         p.place(vase, loc::on_altar);
       },
       "examine altar", "An altar holds:\n  a vase.\n  a crown.\n"},
      {"empty knapsack", nullptr, "examine knapsack", "I see nothing unusual about a knapsack.\n"},
      {"knapsack held, with things",
       [](Play& p) {
         // Only the knapsack is in the hands. The pebble gets the knapsack's contents code, so it
         // is listed as contents and is not picked up in the totals as a carried object of its
         // own.
         p.hold(knapsack);
         p.place(pebble, loc::in_knapsack);
       },
       "examine knapsack", "A knapsack holds:\n  a pebble.\n"},
      {"box with its hatch shut", [](Play& p) { p.go_to(rooms::hatch_above); }, "examine box",
       "It seems to be closed.\n"},
      {"box with its hatch open",
       [](Play& p) {
         p.go_to(rooms::hatch_above);
         // The strange key is in the box without being placed there, so opening the hatch is the
         // one difference from the row above: the same command goes from "closed" to a listing.
         p.s.hatch_open = 1;
       },
       "examine box", "A box holds:\n  a strange key.\n"},
      // Object 54 counts what was put in it, but has no contents of its own:
      // its code is that of everything out of play.
      {"the passage mechanism",
       [](Play& p) {
         p.go_to(rooms::passage_room);
         // The count is written directly because no object is to be put anywhere: the row wants a
         // count of 1 with nothing to list. The starting state must still pass totals_recount, and
         // the reply must be the plain one, not a heading with an empty list.
         p.s.container_count[passage_mechanism] = 1;
       },
       "examine mechanism", "I see nothing unusual about a mechanism.\n"},
  });
}

// One row of the table below: the object to place, the words the player types for it, which may be
// two as in "silver key", and the sentence without its line end, which the loop adds.
struct Fixed {
  int object;
  const char* noun;
  const char* sentence;
};

// Every object with a one-line description, examined where it lies.
TEST(VerbsExamine, FixedDescriptions) {
  const Fixed table[] = {
      {sharp_object, "dagger", "It looks very sharp."},
      {piano, "piano", "It looks like any other Steinway."},
      {soap, "soap", "On one side it says - ACME SOAP COMPANY."},
      {rod, "rod", "It looks quite rod-shaped."},
      {rope, "rope", "Attached to it is a small label - ACME INDIAN ROPE COMPANY."},
      {heavy_weight, "weight", "You can just make out the text - ACME VERY HEAVY WEIGHT COMPANY."},
      {button_panel, "panel", "There are five buttons on it."},
      {shimmering_object, "shimmer", "It's surrounded by a sort of shimmer."},
      {blade, "sword", "It's sort of long, pointy and sharp, with a handle at one end."},
      {silver_key, "silver key", "It's made of silver."},
      {gold_key, "gold key", "It's made of gold."},
      {strange_key, "strange key", "On the side is engraved - ACME STRANGE KEY COMPANY."},
      {door_button, "buzzer", "On the surface is engraved the name - Morvick B.M.E."},
      {room_button, "wall button", "On the surface is engraved the name - Morvick B.M.E."},
      {chasm, "chasm", "It looks sort of deep, and very dangerous."},
      {gingerbread, "gingerbread", "It looks rather gingerbready."},
      {altar, "altar", "On one side is embossed - ACME ALTAR COMPANY."},
      {rug, "rug", "Under it is a small label - ACME RUG COMPANY."},
      {opening, "opening", "It would seem that the opening is open."},
      {statue, "statue", "The statue is most imposing, with a bright haze round its head."},
      {huge_number_2, "two", "You see a single character - a huge number \"2\""},
      {huge_number_3, "three", "You see a single character - a huge number \"3\""},
      {huge_number_4, "four", "You see a single character - a huge number \"4\""},
      {painting, "painting", "It looks beautiful, and was probably painted by Canaletto."},
      {very_heavy_object, "anvil", "It looks very heavy."},
      {grail, "grail", "I wonder if this could be the Holy Grail?"},
      {pendulum, "pendulum", "It looks like a real swingin' pendulum."},
      {witch, "witch", "She's wearing a pretty silly-looking hat!"},
      {coin, "coin", "Engraved on it is the text - 50 GRINDLES."},
      {sphere, "sphere", "It's kind of spherical in shape."},
      {cube, "cube", "It looks like a three-dimensional square."},
      {pyramid, "pyramid", "See one pyramid and you've seen them all! (Tutankhamen)"},
  };
  // One game serves the whole table, unlike the case tables. Objects pile up in the room as the
  // loop goes on, so each noun has to pick out its object among all those placed before it; this
  // is why the keys are typed with their adjectives.
  Play p;
  for (const Fixed& f : table) {
    // All rows fail at the same source lines, so the trace is what tells which noun was being
    // examined.
    SCOPED_TRACE(f.noun);
    // Some of these objects begin inside a holder, such as the sword on the table and the strange
    // key in the box. place recounts the holder they leave, without which the recount at the end
    // of the round would fail.
    p.place(f.object, rooms::start);
    EXPECT_EQ(p.say(std::string("examine ") + f.noun), std::string(f.sentence) + "\n");
    EXPECT_TRUE(totals_recount(p.s));
  }
}

TEST(VerbsExamine, ReadTable) {
  // Builds a setup that puts one object in the hands. The inner lambda copies i because it is
  // called only after this one has returned.
  auto holding = [](int i) { return [i](Play& p) { p.hold(i); }; };
  run_cases({
      {"absent", nullptr, "read book", "I don't see a book here.\n"},
      {"on the floor", nullptr, "read vase", "First you must HAVE a vase.\n"},
      {"held", holding(vase), "read vase",
       "Presumably you have a reason for wanting to read a vase!\n"},
      {"the book held", [](Play& p) { p.hold(book); }, "read book",
       "It doesn't look very interesting.\n"},
      {"a number where it stands", nullptr, "read two",
       "You see a single character - a huge number \"2\"\n"},
      {"another", nullptr, "read four", "You see a single character - a huge number \"4\"\n"},
      {"the proclamation where it stands", nullptr, "read proclamation",
       "The proclamation reads as follows...\n\nText 71.\n"},
      {"the inscription where it stands", [](Play& p) { p.go_to(rooms::panel_room); },
       "read inscription", "Text 33.\n"},
      {"the parchment on the floor", nullptr, "read parchment",
       "First you must HAVE a parchment.\n"},
      {"the label held, before the potion", holding(label), "read label",
       "I don't see a label here.\n"},
      {"the label held, after the potion",
       [](Play& p) {
         // The potion comes first: potion_drunk places the label at landing_location, and would
         // take it out of the hands again if the label were already held.
         p.potion_drunk();
         p.hold(label);
       },
       "read label", "Text 16.\n"},
      {"the parchment before the potion", holding(parchment), "read parchment",
       "Text 27.\n\nAs you finish, the parchment puffs into non-existence.\n",
       [](Play& p) {
         // Read too early, the parchment is gone all the same, but neither the flag nor the score
         // moves. The carried count falls from 1 to 0, so the vanishing has to release the object
         // from the totals and not just change its location.
         EXPECT_EQ(p.s.location(parchment), loc::out_of_play);
         EXPECT_EQ(p.s.parchment_read, 0);
         EXPECT_EQ(p.s.score, 0);
         EXPECT_EQ(p.s.carried_count, 0);
       }},
      {"the parchment after the potion",
       [](Play& p) {
         p.potion_drunk();
         p.hold(parchment);
         // The vase is held as well so that the count ends at 1 instead of 0. This shows that only
         // the parchment leaves the hands.
         p.hold(vase);
       },
       "read parchment", "Text 28.\n\nAs you finish, the parchment puffs into non-existence.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.location(parchment), loc::out_of_play);
         EXPECT_EQ(p.s.parchment_read, 1);
         // 10 for the potion, added by potion_drunk in the setup, and 20 for the parchment make
         // 30; the vase adds no points.
         EXPECT_EQ(p.s.score, 30);
         EXPECT_EQ(p.s.carried_count, 1);
       }},
      {"the scroll before the potion", holding(scroll), "read scroll",
       "Text 31.\n\nAs you finish, the scroll puffs into non-existence.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.location(scroll), loc::out_of_play);
         EXPECT_EQ(p.s.scroll_read, 0);
       }},
      {"the scroll after the potion",
       [](Play& p) {
         p.potion_drunk();
         p.hold(scroll);
       },
       "read scroll", "Text 30.\n\nAs you finish, the scroll puffs into non-existence.\n",
       [](Play& p) {
         EXPECT_EQ(p.s.scroll_read, 1);
         EXPECT_EQ(p.s.score, 30);
       }},
  });
}

// The whole round: reading too early loses the parchment for good; after
// the potion the scroll pays.
TEST(VerbsExamine, DocumentsVanishAndScoreOnlyAfterThePotion) {
  Play p;
  p.say("take parchment");
  EXPECT_EQ(p.say("read parchment"),
            "Text 27.\n\nAs you finish, the parchment puffs into non-existence.\n");
  EXPECT_EQ(p.s.location(parchment), loc::out_of_play);
  EXPECT_EQ(p.s.parchment_read, 0);

  // Taken after the parchment is lost, so the differences below count only the potion and the
  // scroll.
  const num before = p.s.score;
  EXPECT_EQ(p.say("drink potion"), "Text 14.\n");
  EXPECT_EQ(p.s.score, before + 10);
  EXPECT_EQ(p.s.location(label), p.s.landing_location);
  EXPECT_EQ(p.s.obj(label, col::portable), 1);
  EXPECT_EQ(p.say("drink potion"), "I don't see a potion here.\n");

  EXPECT_EQ(p.say("take scroll"), "You don't see a scroll here.\n");  // still in the book
  // The order matters: looking behind the curtain brings the book into the room, and opening the
  // book is what makes the scroll available to take.
  p.say("look behind curtain");
  p.say("open book");
  p.say("take scroll");
  EXPECT_EQ(p.say("read scroll"),
            "Text 30.\n\nAs you finish, the scroll puffs into non-existence.\n");
  // 10 for the potion and 20 for the scroll. The parchment read too early adds nothing, even
  // though the potion has been drunk since.
  EXPECT_EQ(p.s.score, before + 30);
  EXPECT_EQ(p.s.scroll_read, 1);
  EXPECT_TRUE(totals_recount(p.s));
}

}  // namespace
}  // namespace qv::verbs_test
