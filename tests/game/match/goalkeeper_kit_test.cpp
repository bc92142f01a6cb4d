/*
 * Checks the colours of the keeper's five material slots after the first frame of the keeper
 * scene. The shot number picks the keeper's team: odd shots take the player's index, even ones the
 * opponent's. That index then leads to the kit colour and to the word in the team table that
 * decides the skin tone.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/appearance/my_color_table.h"
#include "tests/game/match/keeper_scene.h"

namespace sh {
namespace {

struct KitCase {
  const char* what;
  int shotNum;
  int myTeam;
  int opponentTeam;
  const char* keeperColour;
  const char* skinTone;
};
void PrintTo(const KitCase& c, std::ostream* os) {
  *os << c.what;
}

// KeeperScene is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GoalkeeperKitTest : public test::KeeperScene, public ::testing::WithParamInterface<KitCase> {};

TEST_P(GoalkeeperKitTest, SlotsTakeKeeperColourSkinAndBlack) {
  const KitCase& c = GetParam();
  const char* words[] = {"caucasian", "latino", "black", "asian\r", "Mix", "mix\r", "mix", "mix\r\n"};
  // Team t gets words[t] in column 12. This must precede the first frame, which applies the
  // colours.
  for (int t = 0; t < 8; ++t) manager->teamsArr[static_cast<size_t>(t)][12] = words[t];
  manager->shotNum = c.shotNum;
  manager->myTeamIndex = c.myTeam;
  manager->opponentTeamIndex = c.opponentTeam;
  loop.runFrames(1);

  const glm::vec4 kit = MyColorTable::GetColor(c.keeperColour);
  const glm::vec4 skinTone = MyColorTable::GetColor(c.skinTone);
  const glm::vec4 expected[] = {kit, skinTone, kit, MyColorTable::GetColor("black"), skinTone};
  ASSERT_EQ(skin->materialCount(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(skin->sharedMaterials()[static_cast<size_t>(i)]->color(), expected[i])
        << c.what << ", slot " << i;
}

// Mix depends on the parity of the team index, not of the shot: at shot 0, team 6 gives light
// brown and team 5 brown.
INSTANTIATE_TEST_SUITE_P(
    Teams, GoalkeeperKitTest,
    ::testing::Values(KitCase{"odd shot: the player's team 7, cyan, odd mix", 3, 7, 2, "cyan", "brown"},
                      KitCase{"shot 0: the opponent 6, black, even mix", 0, 7, 6, "black", "light brown"},
                      KitCase{"shot 2: the opponent 2, a black team", 2, 7, 2, "yellow green", "brown"},
                      KitCase{"latino", 1, 1, 0, "cyan", "beige"},
                      KitCase{"asian, carriage return removed", 4, 1, 3, "greyblue", "white"},
                      KitCase{"a word in capitals is no known word", 5, 4, 0, "marigold", "white"},
                      KitCase{"mix with a line end, odd team", 0, 0, 5, "light blue", "brown"},
                      KitCase{"caucasian", 6, 3, 0, "black", "white"}));

}  // namespace
}  // namespace sh
