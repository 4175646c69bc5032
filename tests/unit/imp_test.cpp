// The Number Imp: his question, his laughter, his patience and his gift.
#include "rules/imp.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>

#include "describe/room_record.h"
#include "lifecycle_fixture.h"
#include "state/catalogue.h"

namespace qv {
namespace {

using lifecycle_test::LifecycleGame;

constexpr int abacus = 80;  // lies in room 53: the Imp's gift

// A game that has just walked into the Imp's room, asked question q.
void meet_the_imp(LifecycleGame& t, int question) {
  t.g.s.current_room = static_cast<num>(rooms::imp_room);
  t.g.s.imp_question = static_cast<num>(question);
  imp_greets(t.g);
}

// What the Imp printed on hearing one input, and what the command came to.
struct Heard {
  std::string text;
  std::optional<Next> next;
};

Heard hear(LifecycleGame& t, const std::string& typed) {
  const std::optional<Next> next = imp_hears(t.g, typed, load_room_unseen);
  return {t.text(), next};
}

const std::regex laugh(
    "The Number Imp (giggles|chortles|convulses himself|guffaws|sniggers|"
    "titters|splits his sides with laughter|creases himself) at your wrong "
    "answer\\.\n");

TEST(ImpTest, GreetsOnlyInHisRoomAndDropsTheRestOfTheLine) {
  LifecycleGame t;
  t.g.s.current_room = rooms::transition_52;
  imp_greets(t.g);
  EXPECT_EQ(t.text(), "");
  EXPECT_EQ(t.g.s.imp_active, 0);

  t.g.s.more_pending = 1;
  t.g.s.pending_text = "south";
  meet_the_imp(t, 3);
  EXPECT_EQ(t.text(), "\n\"What,\" asks the imp, \"is the sum of one to thirty-one?\"\n");
  EXPECT_EQ(t.g.s.imp_active, 1);
  EXPECT_TRUE(imp_wants_digits(t.g.s));
  EXPECT_EQ(t.g.s.imp_expected, 496);
  EXPECT_EQ(t.g.s.text_record, 21);
  EXPECT_EQ(t.g.s.more_pending, 0);
  EXPECT_EQ(t.g.s.pending_text, "");
}

TEST(ImpTest, SixLaughsThenAnyWrongInputIsFatal) {
  LifecycleGame t;
  meet_the_imp(t, 1);
  t.output();
  for (int i = 1; i <= 6; ++i) {
    const Heard laughed = hear(t, std::to_string(i));
    EXPECT_TRUE(std::regex_match(laughed.text, laugh)) << i;
    EXPECT_EQ(laughed.next, Next::top) << i;
    EXPECT_EQ(t.g.s.player_dead, 0);
  }
  EXPECT_EQ(t.g.s.imp_wrong_answers, 6);
  const Heard fatal = hear(t, "l");
  EXPECT_NE(fatal.text.find("under \"losses\""), std::string::npos) << fatal.text;
  EXPECT_EQ(fatal.next, Next::death);
  EXPECT_EQ(t.g.s.player_dead, 1);
  EXPECT_FALSE(imp_wants_digits(t.g.s));
  EXPECT_EQ(t.g.s.imp_wrong_answers, 0);
}

TEST(ImpTest, NoNumberZeroAndNegativesNeitherLaughNorCount) {
  LifecycleGame t;
  meet_the_imp(t, 1);
  t.output();
  // A number, even one he does not laugh at, ends the command; no number
  // ("000" reads as none) lets it go on as usual.
  const struct {
    const char* typed;
    std::optional<Next> next;
  } cases[] = {{"l", std::nullopt}, {"q", std::nullopt}, {"s", std::nullopt},
               {"0", std::nullopt}, {"-5", Next::top},   {"000", std::nullopt}};
  for (const auto& c : cases) {
    const Heard heard = hear(t, c.typed);
    EXPECT_EQ(heard.text, "") << c.typed;
    EXPECT_EQ(heard.next, c.next) << c.typed;
    EXPECT_EQ(t.g.s.imp_wrong_answers, 0) << c.typed;
    EXPECT_EQ(t.g.s.player_dead, 0) << c.typed;
  }
}

TEST(ImpTest, ANumberBeyondSixteenBitsIsAWrongAnswer) {
  LifecycleGame t;
  meet_the_imp(t, 5);
  t.output();
  EXPECT_TRUE(std::regex_match(hear(t, "99999999999999999999").text, laugh));
  EXPECT_EQ(t.g.s.imp_wrong_answers, 1);
  // 65560 would wrap round to 24, the right answer, in 16 bits.
  EXPECT_TRUE(std::regex_match(hear(t, "65560").text, laugh));
  EXPECT_EQ(t.g.s.current_room, rooms::imp_room);
}

TEST(ImpTest, TheRightAnswerLetsThePlayerPassAndTheGiftIsAnnouncedOnce) {
  LifecycleGame t;
  meet_the_imp(t, 4);
  t.output();
  hear(t, "5");  // one laugh first: the right answer resets the count
  const Heard first = hear(t, "840");
  EXPECT_EQ(first.text,
            "The imp scribbles furiously, mutters \"carry the one\", and vanishes\n"
            "in a puff of long division.\n"
            "In his haste, the Number Imp seems to have left something behind.\n");
  EXPECT_EQ(first.next, Next::top);
  EXPECT_EQ(t.g.s.imp_active, 0);
  EXPECT_FALSE(imp_wants_digits(t.g.s));
  EXPECT_EQ(t.g.s.current_room, rooms::beyond_imp);
  EXPECT_EQ(t.g.s.room_visited[rooms::beyond_imp], 1);
  EXPECT_EQ(t.g.s.location(abacus), rooms::beyond_imp);
  EXPECT_EQ(t.g.s.imp_gift_shown, 1);
  EXPECT_EQ(t.g.s.imp_wrong_answers, 0);
  EXPECT_GE(t.g.s.imp_question, 1);
  EXPECT_LE(t.g.s.imp_question, 5);
  EXPECT_EQ(t.g.s.text.lines[1], std::string(line_width, ' '));  // the empty record is loaded

  // A later meeting: only the Imp's reply.
  meet_the_imp(t, 2);
  t.output();
  EXPECT_EQ(hear(t, "3120.4").text,
            "The imp scribbles furiously, mutters \"carry the one\", and vanishes\n"
            "in a puff of long division.\n");
}

TEST(ImpTest, ANewQuestionIsDrawnForTheNextMeeting) {
  // Over many right answers every question comes up, and only 1 to 5.
  LifecycleGame t;
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    meet_the_imp(t, t.g.s.imp_question);
    hear(t, std::to_string(t.g.s.imp_expected));
    drawn.insert(t.g.s.imp_question);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(ImpTest, AfterARestoreTheAwaitedAnswerIsTheRestoredQuestions) {
  GameState s;
  s.vocab.imp_answers[1] = 73;
  s.vocab.imp_answers[4] = 840;
  s.imp_active = 1;
  s.imp_question = 4;
  resume_imp_mode(s);
  EXPECT_TRUE(imp_wants_digits(s));
  EXPECT_EQ(s.imp_expected, 840);
  s.imp_active = 0;
  resume_imp_mode(s);
  EXPECT_FALSE(imp_wants_digits(s));
}

}  // namespace
}  // namespace qv
