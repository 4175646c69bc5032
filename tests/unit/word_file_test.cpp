/*
 * Tests the reading of Word.Fil, writing it back and loading it into a game's state. small_file
 * builds a valid file as text and small_contents the same data as a structure; many tests compare
 * the two or start from one of them with a change. The damage cases feed faulty text to both
 * readers, which must refuse it with the same message giving line, item and fault. The last tests
 * load contents into a GameState and compare it with fixed values or with a second state filled by
 * another path.
 */
#include "data/word_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/scramble.h"
#include "scratch_folder.h"

namespace qv {
namespace {

// A quoted, scrambled string item.
std::string q(const std::string& plain) {
  // The quotes are added after scrambling, so they stay plain and can mark where the string begins
  // and ends.
  return "\"" + scramble_word(plain) + "\"";
}

// A small valid Word.Fil. Items: 1 verb count, 2-3 the verb, 4 noun count,
// 5-8 the nouns, 9 object count, 10-20 object 1, 21-31 object 2, 32 room
// count, 33-34 the room names.
std::string small_file(const std::string& verb_number = "1", const std::string& key_object = "2") {
  return "1\r\n" + q("take") + "," + verb_number + "\r\n" + "2\r\n" + q("lamp") + ",1\r\n" +
         q("key") + "," + key_object + "\r\n" + "2\r\n" + q("a lamp") + "," + q("The lamp holds:") +
         ",1,2,0,0,5,10,1,0,0\r\n" + q("a key") + "," + q("") + ",1,1000,0,0,1,1,1,0,-3\r\n" +
         "2\r\n" + q("Hall") + "\r\n" + q("Attic") + "\r\n";
}

// Written out by hand and not taken from the parser, so that a parsing error can't appear on both
// sides of a comparison. Nouns refer to objects by number, counted from 1: key names object 2, the
// second entry.
WordFile small_contents() {
  WordFile f;
  f.verbs = {{"take", 1}};
  f.nouns = {{"lamp", 1}, {"key", 2}};
  // The nine numbers are the columns in file order. The messages below call column 2 the location,
  // 4 the capacity and 6 the weight, so the lamp is at location 2, has capacity 0 and weighs 10.
  f.objects = {{"a lamp", "The lamp holds:", {1, 2, 0, 0, 5, 10, 1, 0, 0}},
               {"a key", "", {1, 1000, 0, 0, 1, 1, 1, 0, -3}}};
  f.room_names = {"Hall", "Attic"};
  return f;
}

TEST(WordFile, ReadsEveryItemAndUnscramblesTheStrings) {
  EXPECT_EQ(parse_word_file(small_file()), small_contents());
}

TEST(WordFile, FormatWritesWhatTheReaderReads) {
  // The text is compared byte for byte, which also fixes line ends, commas and item order. The
  // round trip on the next line would accept any layout that the parser tolerates.
  EXPECT_EQ(format_word_file(small_contents()), small_file());
  EXPECT_EQ(parse_word_file(format_word_file(small_contents())), small_contents());
}

TEST(WordFile, ReadsFromAFile) {
  test::ScratchFolder dir;
  EXPECT_EQ(read_word_file(dir.write("Word.Fil", small_file())), small_contents());
}

TEST(WordFile, ToleratesOtherLayoutsOfTheSameItems) {
  // All 34 items on one line with commas between them; the last one is ended by the end of the
  // text.
  const std::string on_one_line = "1," + q("take") + ",1,2," + q("lamp") + ",1," + q("key") +
                                  ",2,2," + q("a lamp") + "," + q("The lamp holds:") +
                                  ",1,2,0,0,5,10,1,0,0," + q("a key") + "," + q("") +
                                  ",1,1000,0,0,1,1,1,0,-3,2," + q("Hall") + "," + q("Attic");
  std::string lf_only = small_file();
  // Erases the CR of each pair and leaves the LF, until no pair is found.
  for (std::size_t at; (at = lf_only.find("\r\n")) != std::string::npos;) lf_only.erase(at, 1);
  // substr(3) cuts off the first line, the "1" and its CR LF, which is put back with spaces around
  // the number and a blank line after it. Reading ends with item 34, so the words after it must be
  // ignored.
  const std::string loose = "  1 \r\n\r\n" + small_file().substr(3) + "anything after the end";
  const std::string plus_sign = small_file("+1");
  for (const auto& text : {on_one_line, lf_only, loose, plus_sign}) {
    EXPECT_EQ(parse_word_file(text), small_contents()) << text;
  }
}

TEST(WordFile, AcceptsTheLargestCounts) {
  WordFile f;
  // 1 + i % 40 stays within the allowed verb numbers 1 to 40: 39 gives 40, and 40 gives 1 again.
  for (int i = 1; i <= 200; ++i) f.verbs.push_back({"v" + std::to_string(i), 1 + i % 40});
  // The limit here is the number of objects, so these numbers run from 1 to 100 and are valid only
  // because 100 objects are added next.
  for (int i = 1; i <= 200; ++i) f.nouns.push_back({"n" + std::to_string(i), 1 + i % 100});
  // 32767 and -32768 are the two ends of the 16-bit range that the reader accepts.
  for (int i = 1; i <= 100; ++i)
    f.objects.push_back({"o", "h", {0, 32767, 0, 0, 0, 0, 0, 0, -32768}});
  for (int r = 1; r <= 200; ++r) f.room_names.push_back("room " + std::to_string(r));
  EXPECT_EQ(parse_word_file(format_word_file(f)), f);
}

// One faulty file: text is its whole content, message the complete wording the error must carry,
// and what only labels the case in failure reports.
struct Damage {
  const char* what;
  std::string text;
  std::string message;
};

// GoogleTest finds this through the namespace of Damage and prints the parameter with it;
// otherwise a report would show the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.what;
}

class DamagedWordFile : public ::testing::TestWithParam<Damage> {};

// Both readers: into the contents, and straight into a game's state.
TEST_P(DamagedWordFile, IsRefusedWithAMessageNamingItemAndFault) {
  const Damage& d = GetParam();
  try {
    parse_word_file(d.text);
    // FAIL leaves the test, so the second reader is tried only if the first one has refused the
    // text.
    FAIL() << d.what << ": accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), "Word.Fil");
    EXPECT_EQ(std::string(e.what()), d.message) << d.what;
  }
  test::ScratchFolder dir;
  GameState s;
  try {
    // The file now lies in a scratch folder, yet the message must be the same as for the parsed
    // text, starting with the bare name and not the path.
    read_word_file_into(dir.write("Word.Fil", d.text), s);
    FAIL() << d.what << ": accepted into the state";
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()), d.message) << d.what;
  }
}

std::string cut_before(const std::string& text, const std::string& marker) {
  // Cuts at the first occurrence. The marker must be present: otherwise find gives npos, substr
  // returns the whole text and the case would feed in an undamaged file.
  return text.substr(0, text.find(marker));
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Changes the first occurrence only, so the search text must be long enough to pick the right
  // place: "0,0,5,10" picks out columns 3 to 6 of object 1. If it is not found, replace throws
  // std::out_of_range.
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The count 2 stands before the nouns, the objects and the rooms alike, so the cases that change a
// count search for it together with the string that follows.
const std::string base = small_file();

// The same items with each line ended by a CR alone.
std::string lone_cr_lines(std::string text) {
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.erase(at + 1, 1);
  }
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedWordFile,
    ::testing::Values(
        Damage{"empty", "",
               "Word.Fil: line 1, item 1 (the verb word count): expected a number, found end of "
               "file"},
        Damage{"ends inside an object", cut_before(base, q("") + ",1,1000"),
               "Word.Fil: line 8, item 22 (the heading of object 2): expected a string, found end "
               "of file"},
        Damage{"ends before the rooms", cut_before(base, q("Attic")),
               "Word.Fil: line 11, item 34 (the name of room 2): expected a string, found end of "
               "file"},
        Damage{"count not a number", "one\r\n",
               "Word.Fil: line 1, item 1 (the verb word count): expected a number, found \"one\""},
        Damage{"count too big", "201\r\n",
               "Word.Fil: line 1, item 1 (the verb word count): 201 is outside 0..200"},
        Damage{"count negative", "-1\r\n",
               "Word.Fil: line 1, item 1 (the verb word count): -1 is outside 0..200"},
        Damage{"number beyond 16 bits", small_file("40000"),
               "Word.Fil: line 2, item 3 (the verb number of verb word 1): expected a number from "
               "-32768 to 32767, found \"40000\""},
        Damage{"verb number 41", small_file("41"),
               "Word.Fil: line 2, item 3 (the verb number of verb word 1 \"take\"): 41 is outside "
               "1..40"},
        Damage{"verb number 0", small_file("0"),
               "Word.Fil: line 2, item 3 (the verb number of verb word 1 \"take\"): 0 is outside "
               "1..40"},
        Damage{"noun names a missing object", small_file("1", "3"),
               "Word.Fil: line 5, item 8 (the object number of noun word 2 \"key\"): object 3 is "
               "outside 1..2 (the file's object count)"},
        Damage{"noun names object 0", small_file("1", "0"),
               "Word.Fil: line 5, item 8 (the object number of noun word 2 \"key\"): object 0 is "
               "outside 1..2 (the file's object count)"},
        Damage{"too many objects", replaced(base, "\r\n2\r\n" + q("a lamp"), "\r\n101\r\n"),
               "Word.Fil: line 6, item 9 (the object count): 101 is outside 0..100"},
        Damage{"too many rooms", replaced(base, "\r\n2\r\n" + q("Hall"), "\r\n201\r\n"),
               "Word.Fil: line 9, item 32 (the room count): 201 is outside 0..200"},
        Damage{"string not quoted", replaced(base, q("take"), "take"),
               "Word.Fil: line 2, item 2 (verb word 1): expected a string in double quotes, found "
               "\"take\""},
        Damage{"number for a string", replaced(base, q("The lamp holds:"), "5"),
               "Word.Fil: line 7, item 11 (the heading of object 1): expected a string in double "
               "quotes, found \"5\""},
        Damage{"string for a number", replaced(base, "0,0,5,10", "0," + q("0") + ",5,10"),
               "Word.Fil: line 7, item 15 (column 4 (capacity) of object 1): expected a number, "
               "found a string"},
        Damage{"string without its closing quote", replaced(base, q("take") + ",", "\"ab,"),
               "Word.Fil: line 2, item 2 (verb word 1): expected a closing double quote, found a "
               "line end"},
        Damage{"text after a string", replaced(base, q("take"), q("take") + "xy"),
               "Word.Fil: line 2, item 2 (verb word 1): expected a comma or a line end, found "
               "\"xy\""},
        Damage{"empty item", replaced(base, "0,0,5,10", "0,,5,10"),
               "Word.Fil: line 7, item 15 (column 4 (capacity) of object 1): expected a number, "
               "found an empty item"},
        Damage{"empty verb word", replaced(base, q("take"), q("")),
               "Word.Fil: line 2, item 2 (verb word 1): the word is empty"},
        Damage{"object name holding a quote", replaced(base, q("a lamp"), q("a \"lamp\"")),
               "Word.Fil: line 7, item 10 (the name of object 1): an object name may not hold a "
               "double quote or a line break"},
        Damage{"long string ending at the end of the file",
               cut_before(base, q("Attic")) + "\"" + scramble_word("An attic of some length"),
               "Word.Fil: line 11, item 34 (the name of room 2): expected a closing double "
               "quote, found end of file"},
        Damage{
            "long string cut by a line end, its quote on the next line",
            replaced(base, q("The lamp holds:"),
                     "\"" + scramble_word("The lamp holds") + "\r\n" + scramble_word("x") + "\""),
            "Word.Fil: line 7, item 11 (the heading of object 1): expected a closing double "
            "quote, found a line end"},
        Damage{"plain text in a long string, cut by a line end",
               replaced(base, q("The lamp holds:"), "\"unscrambled words\r\n\""),
               "Word.Fil: line 7, item 11 (the heading of object 1): expected a closing double "
               "quote, found a line end"},
        Damage{"five digits beyond 16 bits", replaced(base, "1000", "99999"),
               "Word.Fil: line 8, item 24 (column 2 (location) of object 2): expected a number "
               "from -32768 to 32767, found \"99999\""},
        Damage{"a lone CR ends each line", lone_cr_lines(replaced(base, "0,0,5,10", "0,x,5,10")),
               "Word.Fil: line 7, item 15 (column 4 (capacity) of object 1): expected a number, "
               "found \"x\""},
        Damage{"8-bit rubbish for a number", replaced(base, "5,10", "5,\x01\xff"),
               "Word.Fil: line 7, item 17 (column 6 (weight) of object 1): expected a number, "
               "found \"\\x01\\xFF\""}));

TEST(WordFile, AMissingFileOrAFolderIsADataError) {
  test::ScratchFolder dir;
  const auto missing = dir.path() / "Word.Fil";
  const auto folder = dir.path() / "sub" / "Word.Fil";
  // Makes a folder that bears the file's name, while the other path is left uncreated, so the two
  // opens fail for different reasons.
  std::filesystem::create_directories(folder);
  for (const auto& path : {missing, folder}) {
    try {
      read_word_file(path);
      // Unlike FAIL, this lets the loop go on to the second path.
      ADD_FAILURE() << path;
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), "Word.Fil");
      // rfind from position 0 tests for a prefix, so the wording after the path is left open.
      EXPECT_EQ(std::string(e.what()).rfind("Word.Fil: cannot open " + path.string(), 0), 0u)
          << e.what();
    }
  }
}

// A file far larger than any Word.Fil (here sparse, 60 GB) is refused by
// its size before it is read.
TEST(WordFile, AFileLargerThanAnyWordFileIsRefusedUnread) {
  test::ScratchFolder dir;
  // The file begins as a valid one, so its size is the only ground for refusing it.
  const auto path = dir.write("Word.Fil", small_file());
  // 60 << 30 is 64424509440, the size quoted in the message; the wide type is needed because the
  // shift would overflow a 32-bit int.
  std::filesystem::resize_file(path, std::uintmax_t{60} << 30);
  try {
    read_word_file(path);
    ADD_FAILURE() << path;
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()), "Word.Fil: cannot read " + path.string() +
                                         ": it holds 64424509440 bytes, more than the 1048576 "
                                         "it may hold");
  }
}

TEST(WordFile, FormatRefusesAStringThatWouldScrambleToAQuote) {
  WordFile f = small_contents();
  // XOR with scramble_key turns this character into a double quote, which would end the string too
  // early when the file is read back.
  f.room_names[1] = std::string("bad") + static_cast<char>('"' ^ scramble_key);
  EXPECT_THROW(format_word_file(f), DataError);
}

TEST(NounKey, RaisesTheFirstAndLastLetter) {
  // The letters raised are the first and last of the whole text, not of each word in it: "gold
  // key" gives "Gold keY". A single letter is raised once, a digit stays as it is, and an empty
  // word must give an empty key.
  const std::pair<std::string, std::string> cases[] = {
      {"lamp", "LamP"}, {"x", "X"}, {"gold key", "Gold keY"}, {"ab", "AB"}, {"", ""},
      {"r2", "R2"},     {"9", "9"}};
  for (const auto& [word, key] : cases) EXPECT_EQ(noun_key(word), key) << word;
}

TEST(ApplyWordFile, FillsTheVocabularyObjectsAndRooms) {
  WordFile f = small_contents();
  // get has the same number as take, so two words lead to one verb; in the next line key and x
  // share object 2 in the same way.
  f.verbs.push_back({"get", 1});
  f.nouns = {{"lamp", 1}, {"key", 2}, {"x", 2}};
  GameState s;
  s.obj(3, col::location) = 1000;  // rows beyond the file's objects stay as they are
  apply_word_file(f, s);

  const Vocabulary& v = s.vocab;
  EXPECT_EQ(v.verb_word_count, 2);
  // The tables count from 1, so the second entry of f.verbs is found in slot 2.
  EXPECT_EQ(v.verb_word[2], "get");
  EXPECT_EQ(v.verb_word_number[2], 1);
  // The verb words are joined in file order with nothing between them.
  EXPECT_EQ(v.verb_dictionary, "takeget");
  EXPECT_EQ(v.noun_count, 3);
  EXPECT_EQ(v.noun_word[3], "x");
  EXPECT_EQ(v.noun_object[2], 2);
  EXPECT_EQ(v.noun_key[1], "LamP");
  EXPECT_EQ(v.noun_key[3], "X");
  EXPECT_EQ(v.object_count, 2);
  EXPECT_EQ(s.vocab.object_name[1], "a lamp");
  EXPECT_EQ(v.object_heading[1], "The lamp holds:");
  EXPECT_EQ(v.object_heading[2], "");
  EXPECT_EQ(s.obj(1, col::size), 5);
  EXPECT_EQ(s.obj(1, col::weight), 10);
  EXPECT_EQ(s.obj(2, col::location), 1000);
  EXPECT_EQ(s.obj(2, col::points), -3);
  EXPECT_EQ(s.obj(3, col::location), 1000);
  EXPECT_EQ(v.room_count, 2);
  EXPECT_EQ(v.room_name[2], "Attic");

  // Applying a smaller file again leaves no words of the first behind.
  WordFile smaller;
  // The noun names object 49 although these contents hold no objects. apply_word_file must take it
  // as given; a file with such a number is refused when it is read.
  smaller.nouns = {{"key", 49}};
  apply_word_file(smaller, s);
  EXPECT_EQ(s.vocab.verb_dictionary, "");
  // Lowering the counts would not be enough: the old entries themselves must be blank.
  EXPECT_EQ(s.vocab.verb_word[1], "");
  EXPECT_EQ(s.vocab.noun_key[1], "KeY");
  EXPECT_EQ(s.vocab.noun_key[2], "");
}

// Read straight into a state, a file fills it as its contents applied
// would, over a state that held a larger vocabulary.
TEST(ReadWordFileInto, FillsTheStateAsTheAppliedContentsWould) {
  // Each list ends up one entry longer than in small_contents, so an entry left behind by only one
  // of the two ways of filling would make the states differ.
  WordFile larger = small_contents();
  larger.verbs.push_back({"get", 2});
  larger.nouns.push_back({"lantern", 1});
  larger.objects.push_back({"a box", "In the box:", {1, 3, 0, 9, 9, 9, 1, 0, 0}});
  larger.room_names.push_back("Cellar");
  GameState read;
  GameState applied;
  // Both states start from the same contents, so a difference found later can only come from the
  // second filling.
  apply_word_file(larger, read);
  apply_word_file(larger, applied);

  test::ScratchFolder dir;
  const auto path = dir.write("Word.Fil", small_file());
  read_word_file_into(path, read);
  apply_word_file(read_word_file(path), applied);

  const Vocabulary& r = read.vocab;
  const Vocabulary& a = applied.vocab;
  EXPECT_EQ(r.verb_word, a.verb_word);
  EXPECT_EQ(r.verb_word_number, a.verb_word_number);
  EXPECT_EQ(r.verb_word_count, a.verb_word_count);
  EXPECT_EQ(r.verb_dictionary, a.verb_dictionary);
  EXPECT_EQ(r.noun_word, a.noun_word);
  EXPECT_EQ(r.noun_object, a.noun_object);
  EXPECT_EQ(r.noun_count, a.noun_count);
  EXPECT_EQ(r.noun_key, a.noun_key);
  EXPECT_EQ(r.object_count, a.object_count);
  EXPECT_EQ(r.object_name, a.object_name);
  EXPECT_EQ(r.object_heading, a.object_heading);
  EXPECT_EQ(r.room_count, a.room_count);
  EXPECT_EQ(r.room_name, a.room_name);
  // The cast to references compares the SavedPart base of both states without copying it; the
  // vocabulary is compared field by field above.
  EXPECT_EQ(static_cast<const SavedPart&>(read), static_cast<const SavedPart&>(applied));

  // A copy of the state keeps the room names it was made with, when the
  // state is filled again and when the state is gone.
  auto copy = std::make_unique<GameState>(read);
  apply_word_file(larger, read);
  EXPECT_EQ(read.vocab.room_name[3], "Cellar");
  EXPECT_EQ(copy->vocab.room_name[2], "Attic");
  const GameState second = *copy;
  // The source is destroyed before second is read, so the room names in second must not rely on
  // memory that only the source kept alive.
  copy.reset();
  EXPECT_EQ(second.vocab.room_name[1], "Hall");
  // The small file has two rooms, so slot 3 must be empty here and not hold the Cellar of the
  // refilled state.
  EXPECT_EQ(second.vocab.room_name[3], "");
}

}  // namespace
}  // namespace qv
