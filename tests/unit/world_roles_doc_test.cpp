// The tables of numbered roles in docs/WORLD.md say what the role list of
// state/roles.h says, row for row.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "state/catalogue.h"

namespace qv {
namespace {

std::string read_doc() {
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/docs/WORLD.md", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of the section from `heading` to the next heading of its level.
std::string section(const std::string& doc, const std::string& heading) {
  const auto start = doc.find("\n" + heading + "\n");
  if (start == std::string::npos) return {};
  const std::string level = heading.substr(0, heading.find(' ') + 1);
  const auto end = doc.find("\n" + level, start + heading.size() + 1);
  return doc.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The first two cells of every table row whose first cell holds numbers.
struct Row {
  std::set<int> numbers;  // "18, 57", "19 / 90" and "45 to 48" all count
  std::string role;
};

std::vector<Row> rows_of(const std::string& text) {
  std::vector<Row> rows;
  static const std::regex row(R"(\n\| ([0-9 ,/to]+) \| ([^|]*?) \|)");
  static const std::regex range(R"((\d+) to (\d+))");
  static const std::regex number(R"(\d+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator();
       ++it) {
    Row r;
    const std::string cell = (*it)[1];
    r.role = (*it)[2];
    for (auto m = std::sregex_iterator(cell.begin(), cell.end(), range);
         m != std::sregex_iterator(); ++m) {
      for (int n = std::stoi((*m)[1]); n <= std::stoi((*m)[2]); ++n) r.numbers.insert(n);
    }
    for (auto m = std::sregex_iterator(cell.begin(), cell.end(), number);
         m != std::sregex_iterator(); ++m) {
      r.numbers.insert(std::stoi((*m)[0]));
    }
    rows.push_back(r);
  }
  return rows;
}

// Where the table and the list disagree, one line each: a role missing
// from the table, a row whose role text differs from the list's.
// A room may stand in several rows (a door's far side at the edge of a
// range): one row with the list's text is enough.
template <std::size_t N>
std::vector<std::string> faults(const std::string& table, const Role (&roles)[N]) {
  const std::vector<Row> rows = rows_of(table);
  std::vector<std::string> found;
  for (const Role& r : roles) {
    std::vector<std::string> texts;
    for (const Row& row : rows) {
      if (row.numbers.count(r.number)) texts.push_back(row.role);
    }
    const std::string who = std::to_string(r.number) + " (" + r.name + "): ";
    if (texts.empty()) {
      found.push_back(who + "not in the table");
    } else if (std::find(texts.begin(), texts.end(), r.role) == texts.end()) {
      found.push_back(who + "the table says \"" + texts.front() + "\", the list \"" + r.role +
                      "\"");
    }
  }
  return found;
}

TEST(WorldRolesDoc, TheTablesSayWhatTheRoleListSays) {
  const std::string doc = read_doc();
  const std::string roles = section(doc, "## Numbers with a role");
  ASSERT_FALSE(roles.empty()) << "docs/WORLD.md has no section of numbered roles";
  const std::string objects_table = section(roles, "### Objects");
  const std::string rooms_table = section(roles, "### Rooms");
  ASSERT_GE(rows_of(objects_table).size(), std::size(object_roles));
  EXPECT_EQ(faults(objects_table, object_roles), std::vector<std::string>{});
  EXPECT_EQ(faults(rooms_table, room_roles), std::vector<std::string>{});
}

// The check itself: a doctored table is caught, a role left out and a role
// reworded each give their line.
TEST(WorldRolesDoc, ADoctoredTableIsReported) {
  const Role roles[] = {{1, "lamp", "the lamp, the only light"}, {2, "sharp_object", "a blade"}};
  const std::string table =
      "| Object | Role |\n|---|---|\n| 1 | the lamp, a light | a lamp | 9 |\n| 3 | other | x |\n";
  const std::vector<std::string> expected = {
      "1 (lamp): the table says \"the lamp, a light\", the list \"the lamp, the only light\"",
      "2 (sharp_object): not in the table"};
  EXPECT_EQ(faults(table, roles), expected);
}

}  // namespace
}  // namespace qv
