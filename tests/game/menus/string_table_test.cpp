// The string table's lines: what loads into each language, and which broken lines are named
// while the rest of the table still loads.
#include "game/menus/string_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds small texts to parseStringTable and compares the resulting table with what each row
// expects. A row gives the input, the entries that must load into both languages and the start of
// each problem message. One parameterised test runs once per row, so a new rule for the format
// needs only a new row.
struct Entry {
  std::string key, zh, en;
};

struct TableCase {
  const char* name;
  std::string text;
  std::vector<Entry> loaded;
  std::vector<std::string> problems;  // each must appear, in order, as the start of one problem
};

class StringTableLines : public testing::TestWithParam<TableCase> {};

TEST_P(StringTableLines, LoadsTheGoodEntriesAndNamesTheBrokenOnes) {
  const TableCase& c = GetParam();
  const game::StringTable table = game::parseStringTable(c.text);
  // With the sizes equal and each expected key found below, no unexpected entry can hide in the
  // table.
  ASSERT_EQ(table.zh.size(), c.loaded.size());
  ASSERT_EQ(table.en.size(), c.loaded.size());
  for (const Entry& e : c.loaded) {
    ASSERT_TRUE(table.zh.contains(e.key)) << e.key;
    EXPECT_EQ(table.zh.at(e.key), e.zh) << e.key;
    EXPECT_EQ(table.en.at(e.key), e.en) << e.key;
  }
  // An assert, because the loop below indexes both lists with the same i.
  ASSERT_EQ(table.problems.size(), c.problems.size());
  // Searching with rfind from position 0 can only match at the very start, so this compares
  // prefixes and leaves the rest of the message free.
  for (std::size_t i = 0; i < c.problems.size(); ++i)
    EXPECT_EQ(table.problems[i].rfind(c.problems[i], 0), 0u) << table.problems[i];
}

// The lambda at the end turns each row's name into the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringTableLines,
    testing::Values(
        TableCase{
            "TwoEntries", "play=开始=Play\nquit=退出=Quit", {{"play", "开始", "Play"}, {"quit", "退出", "Quit"}}, {}},
        TableCase{"FieldsAfterTheThirdAreDropped", "eq=甲=a=b=c", {{"eq", "甲", "a"}}, {}},
        TableCase{"EmptyTextsAreTexts", "blank===", {{"blank", "", ""}}, {}},
        TableCase{"CarriageReturnsAreDropped", "a=甲=A\r\nb=乙=B\r", {{"a", "甲", "A"}, {"b", "乙", "B"}}, {}},
        TableCase{"OneTrailingLineFeedIsAccepted", "a=甲=A\n", {{"a", "甲", "A"}}, {}},
        TableCase{"EmptyFile", "", {}, {}},
        TableCase{"TooFewFields",
                  "a=甲=A\nb=乙\nc",
                  {{"a", "甲", "A"}},
                  {"line 2: fewer than three", "line 3: fewer than three"}},
        TableCase{"EmptyLineInside", "a=甲=A\n\nb=乙=B", {{"a", "甲", "A"}, {"b", "乙", "B"}}, {"line 2: empty line"}},
        TableCase{"TwoTrailingLineFeeds", "a=甲=A\n\n", {{"a", "甲", "A"}}, {"line 2: empty line"}},
        TableCase{"EmptyKey", "=甲=A\nb=乙=B", {{"b", "乙", "B"}}, {"line 1: empty key"}},
        TableCase{"RepeatedKeyKeepsTheFirst", "a=甲=A\na=乙=B", {{"a", "甲", "A"}}, {"line 2: repeated key 'a'"}}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
