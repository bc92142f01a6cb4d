/*
 * Checks the colour table from both directions: name to colour, and colour back to the nearest
 * name. A few known rows pin the order and the bytes, then loops over the whole table check rules
 * that hold for each entry. Colours are compared exactly, without a tolerance, so expected values
 * are built from bytes in one helper.
 */
#include "game/appearance/my_color_table.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace sh {
namespace {

// Divides by 255.0f in float; a table built with other arithmetic could differ in the last bit and
// fail the exact comparisons.
glm::vec4 bytes(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

struct TellingRow {
  size_t index;
  const char* name;
  int r, g, b;
};

// Skin palette, keeper colours, the shots-left colour and the ends of the list.
constexpr TellingRow kTellingRows[] = {
    {825, "white", 255, 255, 255},
    {895, "light pink", 255, 209, 223},
    {911, "beige", 230, 218, 166},
    {905, "light brown", 173, 129, 80},
    {938, "brown", 101, 55, 0},
    {868, "dark brown", 52, 28, 2},
    {907, "black", 0, 0, 0},
    {920, "cyan", 0, 255, 255},
    {884, "yellow green", 192, 251, 45},
    {280, "greyblue", 119, 161, 181},
    {620, "marigold", 252, 192, 6},
    {936, "light blue", 149, 208, 252},
    {934, "orange", 249, 115, 6},
    {0, "cloudy blue", 172, 194, 217},
    {1, "dark pastel green", 86, 174, 87},
    {942, "purple", 126, 30, 156},
};

TEST(MyColorTable, TellingRowsSitAtTheirIndexWithTheirBytes) {
  ASSERT_EQ(MyColorTable::size(), 943u);
  for (const TellingRow& row : kTellingRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MyColorTable::nameAt(row.index), row.name);
    EXPECT_EQ(MyColorTable::GetColor(row.name), bytes(row.r, row.g, row.b));
  }
}

TEST(MyColorTable, NamesAndValuesAreDistinctCanonicalAndExactBytes) {
  std::set<std::string> names;
  // Distinct values matter for the reverse lookup: if two names shared a colour, FindColor could
  // return only one of them.
  std::set<std::tuple<int, int, int>> values;
  for (size_t i = 0; i < MyColorTable::size(); ++i) {
    const std::string& name = MyColorTable::nameAt(i);
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name.front(), ' ');
    EXPECT_NE(name.back(), ' ');
    EXPECT_EQ(name.find("  "), std::string::npos);
    for (char c : name) EXPECT_FALSE(c >= 'A' && c <= 'Z');
    names.insert(name);

    const glm::vec4 c = MyColorTable::GetColor(name);
    EXPECT_EQ(c.a, 1.0f);
    // Rounds instead of truncating, since a product such as 172 / 255 * 255 may land just below
    // the whole number.
    const int r = static_cast<int>(std::lround(c.r * 255.0f));
    const int g = static_cast<int>(std::lround(c.g * 255.0f));
    const int b = static_cast<int>(std::lround(c.b * 255.0f));
    // Rebuilding the colour from the rounded bytes proves that the entry is exactly n / 255 in
    // each channel.
    EXPECT_EQ(c, bytes(r, g, b));
    values.insert({r, g, b});
  }
  EXPECT_EQ(names.size(), 943u);
  EXPECT_EQ(values.size(), 943u);
  // 943 is the first index past the end, as the last entry sits at 942.
  EXPECT_THROW(MyColorTable::nameAt(943), std::out_of_range);
}

TEST(MyColorTable, GetColorTrimsAndLowerCasesElseBlack) {
  const glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
  struct Case {
    const char* name;
    glm::vec4 expected;
  };
  // Only the ends are trimmed: the double space inside "navy  blue" stays, so that name is unknown
  // and gives black.
  const Case cases[] = {
      {"  MARIGOLD \t", bytes(252, 192, 6)},
      {"\r\nNavy Blue\r", MyColorTable::GetColor("navy blue")},
      {"robin's egg", bytes(0x6d, 0xed, 0xfd)},
      {"green/yellow", bytes(0xb5, 0xce, 0x08)},
      {"navyblue", black},
      {"navy  blue", black},
      {"", black},
      {"   ", black},
      {"not a colour", black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MyColorTable::GetColor(c.name), c.expected);
  }
  // Without this, the "Navy Blue" case could pass with both sides falling back to black. Has tells
  // a real "black" from an unknown name, which GetColor cannot.
  EXPECT_NE(MyColorTable::GetColor("navy blue"), black);
  EXPECT_TRUE(MyColorTable::Has(" Black "));
  EXPECT_FALSE(MyColorTable::Has("navyblue"));
  EXPECT_FALSE(MyColorTable::Has(""));
}

TEST(MyColorTable, FindColorReturnsEveryEntryForItsOwnValue) {
  for (size_t i = 0; i < MyColorTable::size(); ++i) {
    const std::string& name = MyColorTable::nameAt(i);
    EXPECT_EQ(MyColorTable::FindColor(MyColorTable::GetColor(name)), name);
  }
}

TEST(MyColorTable, FindColorNearestIgnoresAlphaAndGivesUpFarAway) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    glm::vec4 color;
    const char* expected;
  };
  // Slightly off colours still find a name: 0.01 is about 2.6 bytes from black, and 2.0 lies
  // beyond white yet gives white. At 100, at -99 or with a NaN channel the answer is the empty
  // name.
  const Case cases[] = {
      {{1.0f, 1.0f, 1.0f, 0.0f}, "white"},   {{1.0f, 1.0f, 1.0f, 0.3f}, "white"},
      {{0.01f, 0.0f, 0.01f, 1.0f}, "black"}, {{2.0f, 2.0f, 2.0f, 1.0f}, "white"},
      {{100.0f, 100.0f, 100.0f, 1.0f}, ""},  {{-99.0f, 0.0f, 0.0f, 1.0f}, ""},
      {{nan, 0.0f, 0.0f, 1.0f}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(MyColorTable::FindColor(c.color), c.expected);
  }
}

}  // namespace
}  // namespace sh
