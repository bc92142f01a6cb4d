/*
 * Checks the team table from raw text to usable rows: splitting, integer parsing, validation with
 * exact error places, and finally the shipped data file. Splitting is lenient and keeps malformed
 * rows, so that the check after it can name the line and column at fault. Lines are counted from 1
 * but columns from 0. The ShippedTeamTable tests hold the real data to stricter rules than the
 * parser, so an edit to the file can fail here although the game would accept it.
 */
#include "game/game_state/team_table.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/appearance/my_color_table.h"

namespace sh {
namespace {

const std::string kRow = "Alpha,50,Unlocked,0,0,white,black,white,red,black,red,ALP,asian";
const std::string kLockedRow = "Beta,40,Locked,3,10,red,white,red,blue,white,blue,BET,black";

// Rows are joined without a line feed at the end, so tests add exactly the ending they mean to
// try.
std::string rows(int count, const std::string& row = kRow) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "\n" : "") + row;
  return text;
}

TEST(TeamTableSplit, OneLineWithoutLineFeedIsOneFullRow) {
  const TeamTable t = splitTeamTable(kRow);
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(t[0].size(), 13u);
  EXPECT_EQ(t[0][0], "Alpha");
  EXPECT_EQ(t[0][12], "asian");
}

TEST(TeamTableSplit, CarriageReturnStaysInLastColumnAndSkinMixDropsIt) {
  const TeamTable t = splitTeamTable(kRow + "\r\n" + kLockedRow);
  ASSERT_EQ(t.size(), 2u);
  ASSERT_EQ(t[0].size(), 13u);
  // Splitting happens at the line feed alone. With Windows line endings the carriage return clings
  // to column 12, and skinMixOf has to strip it.
  EXPECT_EQ(t[0][12], "asian\r");
  EXPECT_EQ(skinMixOf(t[0]), "asian");
  EXPECT_EQ(skinMixOf(t[1]), "black");
  EXPECT_EQ(t[1][0], "Beta");
  // A row too short to have the column gives an empty string instead of reading past its end.
  EXPECT_EQ(skinMixOf(TeamRow{"short"}), "");
}

TEST(TeamTableSplit, EmptyPiecesAreKeptAndNothingIsTrimmed) {
  // A comma at the end of a line opens one more empty piece, and an empty line is a row with a
  // single empty piece. Even empty text yields one row, so the result is never without rows here.
  const TeamTable t = splitTeamTable("a,,b, c ,\n\n,");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], (TeamRow{"a", "", "b", " c ", ""}));
  EXPECT_EQ(t[1], (TeamRow{""}));
  EXPECT_EQ(t[2], (TeamRow{"", ""}));
  EXPECT_EQ(splitTeamTable(""), (TeamTable{TeamRow{""}}));
}

TEST(TeamTableParse, IntegersWithSurroundingWhiteSpaceOnly) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  // White space around the number is accepted, since a carriage return may cling to it, but the
  // rest must be one whole decimal integer. The int limits are tried on both sides: 2147483647
  // passes and 2147483648 gives no value instead of wrapping.
  const Case cases[] = {
      {"0", 0},
      {"05", 5},
      {" 42\r", 42},
      {"\t-3 ", -3},
      {"+7", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {" \r", std::nullopt},
      {"abc", std::nullopt},
      {"4 2", std::nullopt},
      {"12x", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"+-1", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseTeamInt(c.text), c.expected);
  }
}

TEST(TeamTableCheck, AcceptsFullTablesWithLockedAndUnlockedRows) {
  EXPECT_EQ(checkTeamTable(splitTeamTable(rows(31) + "\n" + kLockedRow), 32), std::nullopt);
  // In an "Unlocked" row columns 3 and 4 are never read.
  EXPECT_EQ(checkTeamTable(splitTeamTable("U,1,Unlocked,x,y,a,b,c,d,e,f,g,mix"), 1), std::nullopt);
  // Blanks and a carriage return around the numbers of a locked row pass, because the check uses
  // the same lenient integer rule.
  EXPECT_EQ(checkTeamTable(splitTeamTable("L,0,Locked, 4 ,0\r,a,b,c,d,e,f,g,mix"), 1), std::nullopt);
}

TEST(TeamTableSplit, EditorEndingsAndByteOrderMarkAreDropped) {
  const std::string bom = "\xEF\xBB\xBF";
  // One line ending at the end of the file is dropped, so two rows stay two rows and do not gain
  // an empty third that the check would refuse.
  for (const std::string& text : {rows(2) + "\n", rows(2) + "\r\n", bom + rows(2), bom + rows(2) + "\r\n"}) {
    SCOPED_TRACE(text.substr(text.size() - 2));
    const TeamTable t = splitTeamTable(text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0][0], "Alpha");
    EXPECT_EQ(skinMixOf(t[1]), "asian");
    EXPECT_EQ(checkTeamTable(t, 2), std::nullopt);
  }
  // Only a mark at the very start is the file's; elsewhere it is part of the text.
  EXPECT_EQ(splitTeamTable("a\n" + bom + "b")[1][0], bom + "b");
}

TEST(TeamTableCheck, RefusesBrokenTablesAtTheRightPlace) {
  struct Case {
    const char* what;
    std::string text;
    int minRows;
    int line;
    int column;
  };
  const std::string good = rows(3);
  // For a short row the column is the first one missing: 12 pieces fill columns 0..11, so 12 is
  // reported. An empty line still has column 0, hence column 1. After two line feeds at the end
  // only one is dropped, which leaves an empty fourth line.
  const Case cases[] = {
      {"short row", good + "\nA,1,Unlocked,0,0,white,black,white,red,black,red,ALP", 1, 4, 12},
      {"two line feeds at the end", good + "\n\n", 1, 4, 1},
      {"only a line feed", "\n", 1, 1, 1},
      {"empty line", rows(1) + "\n\n" + rows(1), 1, 2, 1},
      {"strength not a number", rows(1) + "\nA,abc,Unlocked,0,0,a,b,c,d,e,f,g,mix", 1, 2, 1},
      {"negative strength", "A,-1,Unlocked,0,0,a,b,c,d,e,f,g,mix", 1, 1, 1},
      {"strength overflows the draw", "A,30000000,Unlocked,0,0,a,b,c,d,e,f,g,mix", 1, 1, 1},
      {"availability in lower case", "A,1,locked,0,0,a,b,c,d,e,f,g,mix", 1, 1, 2},
      {"statistic above 4", good + "\nA,1,Locked,5,1,a,b,c,d,e,f,g,mix", 1, 4, 3},
      {"negative statistic", "A,1,Locked,-1,1,a,b,c,d,e,f,g,mix", 1, 1, 3},
      {"statistic not a number", "A,1,Locked,,1,a,b,c,d,e,f,g,mix", 1, 1, 3},
      {"amount not a number", "A,1,Locked,2,ten,a,b,c,d,e,f,g,mix", 1, 1, 4},
      {"negative amount", "A,1,Locked,2,-1,a,b,c,d,e,f,g,mix", 1, 1, 4},
      {"too few rows", rows(31), 32, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problem = checkTeamTable(splitTeamTable(c.text), c.minRows);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->line, c.line);
    EXPECT_EQ(problem->column, c.column);
    EXPECT_FALSE(problem->message.empty());
  }
}

TEST(TeamTableCheck, DescribeNamesLineColumnAndField) {
  const auto bad = checkTeamTable(splitTeamTable(rows(3) + "\nA,abc,Unlocked,0,0,a,b,c,d,e,f,g,mix"), 1);
  ASSERT_TRUE(bad.has_value());
  EXPECT_EQ(describe(*bad), "Team table line 4, column 1: strength \"abc\" is not a non-negative integer");
  const auto few = checkTeamTable(splitTeamTable(rows(2)), 32);
  ASSERT_TRUE(few.has_value());
  // With no line to point at, the text gives the row count and the minimum instead.
  EXPECT_EQ(describe(*few), "Team table: 2 rows, at least 32 needed");
}

TEST(TeamTableCheck, UnknownKitColoursAreListed) {
  // "White " is accepted despite its capital and trailing blank. The other two, in columns 6 and
  // 10, are both reported, so the search does not stop at the first unknown name.
  const TeamTable t = splitTeamTable(kRow + "\nB,1,Unlocked,0,0,White ,blak,white,red,black,navyblue,B,mix");
  const auto problems = unknownKitColours(t);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].line, 2);
  EXPECT_EQ(problems[0].column, 6);
  EXPECT_EQ(problems[1].line, 2);
  EXPECT_EQ(problems[1].column, 10);
}

class ShippedTeamTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // Binary mode keeps carriage returns as they are on every platform; text mode could hide the
    // ones the next test looks for.
    std::ifstream in(SH_SOURCE_DIR "/data/teams.txt", std::ios::binary);
    ASSERT_TRUE(in) << "data/teams.txt missing";
    text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text_.empty());
    table_ = splitTeamTable(text_);
  }
  std::string text_;
  TeamTable table_;
};

TEST_F(ShippedTeamTable, MeetsTheLimitsOfTheGame) {
  // The minimum comes to 32 rows: without the player 31 remain, enough for five blocks of six
  // opponents.
  const auto problem = checkTeamTable(table_, 6 * 5 + 2);
  // The streamed part is evaluated only on failure, so the empty optional is not dereferenced when
  // the table is good.
  EXPECT_FALSE(problem.has_value()) << describe(*problem);
  EXPECT_EQ(table_.size(), 32u);
  EXPECT_EQ(text_.find('\r'), std::string::npos);
  EXPECT_NE(text_.back(), '\n');
}

TEST_F(ShippedTeamTable, UsesExactColourNamesAndKnownSkinMixes) {
  std::set<std::string> names;
  for (size_t i = 0; i < MyColorTable::size(); ++i) names.insert(MyColorTable::nameAt(i));
  const std::set<std::string> mixes = {"caucasian", "asian", "latino", "mix", "black"};
  std::set<std::string> mixesSeen;
  for (const TeamRow& row : table_) {
    ASSERT_EQ(row.size(), 13u);
    SCOPED_TRACE(row[0]);
    for (int col = kTeamKitFirstColumn; col <= kTeamKitLastColumn; ++col) {
      // The exact spelling is required here, whereas unknownKitColours would let "White " through.
      EXPECT_TRUE(names.contains(row[col])) << "column " << col << ": " << row[col];
    }
    EXPECT_TRUE(mixes.contains(row[12]));
    mixesSeen.insert(row[12]);
  }
  // Equality of the sets also demands that each mix is used by at least one team.
  EXPECT_EQ(mixesSeen, mixes);
  EXPECT_TRUE(unknownKitColours(table_).empty());
}

TEST_F(ShippedTeamTable, OpensAFewTeamsAndSomeAtOnce) {
  int unlocked = 0;
  int openAtOnce = 0;
  std::set<int> stats;
  std::set<std::string> teamNames;
  for (const TeamRow& row : table_) {
    teamNames.insert(row[0]);
    if (row[2] == "Unlocked") {
      ++unlocked;
      continue;
    }
    stats.insert(*parseTeamInt(row[3]));
    // An amount of 0 is met before any match is played, so these locked rows open on the first
    // pass.
    if (*parseTeamInt(row[4]) == 0) ++openAtOnce;
  }
  EXPECT_EQ(teamNames.size(), table_.size());
  EXPECT_GE(unlocked, 6);
  EXPECT_LE(unlocked, 10);
  EXPECT_GE(openAtOnce, 2);
  // Every statistic from 0 to 4 must open some team; otherwise progress in it would unlock
  // nothing.
  EXPECT_EQ(stats, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(ShippedTeamTable, StrengthsAreSpreadForTheCupDraw) {
  std::set<int> strengths;
  for (const TeamRow& row : table_) strengths.insert(*parseTeamInt(row[1]));
  // A strength of 0 would give a sort key of 0 and put the team at the front of every draw, so the
  // weakest must be above it.
  EXPECT_GT(*strengths.begin(), 0);
  EXPECT_LE(*strengths.rbegin(), 100);
  EXPECT_GE(*strengths.rbegin() - *strengths.begin(), 50);
  // Equal strengths are allowed, but at least 24 of the 32 values must differ for the order to
  // mean something.
  EXPECT_GE(strengths.size(), 24u);
}

// The computer's side wears its alternate kit when its first colour equals the player's; that kit
// must then differ from the player's first colour, and from its own main colour in any case.
TEST_F(ShippedTeamTable, AlternateKitsResolveEveryColourClash) {
  for (size_t i = 0; i < table_.size(); ++i) {
    // Column 5 is the first colour of the main kit and column 8 that of the alternate kit.
    // Comparing colour values instead of names also catches two names that stand for the same
    // colour.
    const glm::vec4 main = MyColorTable::GetColor(table_[i][5]);
    EXPECT_NE(MyColorTable::GetColor(table_[i][8]), main) << table_[i][0];
    for (size_t j = 0; j < table_.size(); ++j) {
      // Only pairs whose main colours clash matter; for the others the alternate kit is not worn.
      if (i == j || MyColorTable::GetColor(table_[j][5]) != main) continue;
      EXPECT_NE(MyColorTable::GetColor(table_[j][8]), main) << table_[i][0] << " vs " << table_[j][0];
    }
  }
}

}  // namespace
}  // namespace sh
