/*
 * Builds small scenes of players, runs one frame and reads the colours, shirt number and hair that
 * PlayerColorizing has set. loadPlayers makes the scene and fills the match record with two team
 * rows; each test then compares material slots with colours looked up by name. Kit choice is
 * checked exactly, the skin ranges by sampling many players, and the order of the random draws by
 * replaying the same seed on a second generator.
 */
#include <set>

#include "engine/render/skinned_mesh_renderer.h"
#include "game/appearance/my_color_table.h"
#include "game/appearance/player_colorizing.h"
#include "game/appearance/skin_palette.h"
#include "tests/game/match/match_scene.h"

namespace sh {
namespace {

glm::vec4 colour(const char* name) {
  return MyColorTable::GetColor(name);
}

// A team row: kit columns 5..10 and the skin-mix word; the line's carriage return is kept, as read.
TeamRow team(const std::string& main1, const std::string& main2, const std::string& main3,
             const std::string& alt1, const std::string& alt2, const std::string& alt3,
             const std::string& skin) {
  // The skin word lands in column 12 as, say, "black\r", so the skin tests pass only if the
  // carriage return does not spoil the match.
  return {"Team", "50", "Unlocked", "0", "0", main1, main2, main3, alt1, alt2, alt3, "TEA", skin + "\r"};
}

class PlayerColorizingTest : public test::MatchTest {
 protected:
  struct Player {
    PlayerColorizing* colorizing;
    SkinnedMeshRenderer* body;
    Text* number;
    // Slots 0, 2 and 3 hold the three kit colours in column order; slots 1 and 4 both hold the
    // skin.
    glm::vec4 slot(int i) const { return body->sharedMaterials()[static_cast<size_t>(i)]->color(); }
  };

  /// `count` players of the side `whoAmI`; all bodies start on one shared set of white materials.
  void loadPlayers(const TeamRow& ours, const TeamRow& theirs, const std::string& whoAmI, int count = 1) {
    // Tests call this once per case, and pointers from the scene before must not stay in the list
    // they read.
    players.clear();
    load([&](World& w) {
      // One hair object serves the whole scene, whatever the number of players.
      GameObject& hair = w.createObject("kosa1");
      hairRenderer = &hair.addComponent<MeshRenderer>(Mesh::sphere(0.1f));
      std::vector<std::shared_ptr<Material>> shared;
      for (int i = 0; i < 5; ++i) shared.push_back(std::make_shared<Material>("Kit" + std::to_string(i)));
      sharedKit = shared;
      for (int i = 0; i < count; ++i) {
        GameObject& o = w.createObject("Player" + std::to_string(i));
        GameObject& base = w.createObject("PlayerBase", &o);
        SkinnedMeshRenderer& body = base.addComponent<SkinnedMeshRenderer>();
        body.setMaterials(shared);
        Text& number = w.createObject("Number", &o).addComponent<Text>("0");
        PlayerColorizing& c = o.addComponent<PlayerColorizing>();
        c.playerBase = base;
        c.shirtNumber = number;
        c.whoAmI = whoAmI;
        players.push_back({&c, &body, &number});
      }
    });
    // Filled after the load but before the caller's first frame, which is when the tests expect
    // the colours to be set. The indexes below must match the order here: 0 is our row, 1 the
    // opponent's.
    record().teamsArr = {ours, theirs};
    record().myTeamIndex = 0;
    record().opponentTeamIndex = 1;
    record().ourTeamShooters = {7, 9, 11, 14};
  }

  std::vector<Player> players;
  std::vector<std::shared_ptr<Material>> sharedKit;
  MeshRenderer* hairRenderer = nullptr;
};

// 0.5 * 255 is 127.5 and rounds up to 128; 0.2 * 255 is 51. The values -1 and 2 clamp to 0 and 1,
// and alpha is converted like the other channels.
TEST(SkinPaletteTest, EightBitConversionClampsAndRounds) {
  const glm::vec4 c = to8Bit({0.5f, -1.0f, 2.0f, 0.2f});
  EXPECT_FLOAT_EQ(c.r, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.g, 0.0f);
  EXPECT_FLOAT_EQ(c.b, 1.0f);
  EXPECT_FLOAT_EQ(c.a, 51.0f / 255.0f);
  EXPECT_EQ(skinColor(3), colour("light brown"));
  EXPECT_EQ(skinColor(5), colour("dark brown"));
}

TEST_F(PlayerColorizingTest, KitClashesByColourValueAndOnlyTheComputersSideChanges) {
  struct Case {
    const char* name;
    const char* ourMain;
    const char* theirMain;
    const char* whoAmI;
    // Names the three colours the case expects: our main kit, the opponent's main kit or the
    // opponent's alternative.
    enum { Ours, TheirMain, TheirAlt } kit;
  };
  // A clash is decided by the colour the table returns, not by the text. "no such" and "nor this"
  // differ as words but both fall back to black, so the opponent changes to yellow, green and
  // maroon.
  const Case cases[] = {
      {"same name", "white", "white", "aiTeam", Case::TheirAlt},
      {"same colour, other spelling", "white", "  WHITE ", "aiTeam", Case::TheirAlt},
      {"two unknown names are both black", "no such", "nor this", "aiTeam", Case::TheirAlt},
      {"unknown against black", "no such", "black", "aiTeam", Case::TheirAlt},
      {"different colours", "white", "red", "aiTeam", Case::TheirMain},
      {"player's side never changes", "white", "white", "playerTeam", Case::Ours},
      {"no side word", "white", "white", "", Case::Ours},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadPlayers(team(c.ourMain, "navy", "gold", "pink", "lime", "teal", "mix"),
                team(c.theirMain, "orange", "purple", "yellow", "green", "maroon", "mix"), c.whoAmI);
    loop.runFrames(1);
    const Player& p = players[0];
    const glm::vec4 ours[] = {colour(c.ourMain), colour("navy"), colour("gold")};
    const glm::vec4 theirs[] = {colour(c.theirMain), colour("orange"), colour("purple")};
    const glm::vec4 alt[] = {colour("yellow"), colour("green"), colour("maroon")};
    const glm::vec4* want = c.kit == Case::Ours ? ours : c.kit == Case::TheirMain ? theirs : alt;
    EXPECT_EQ(p.slot(0), want[0]);
    EXPECT_EQ(p.slot(2), want[1]);
    EXPECT_EQ(p.slot(3), want[2]);
    // The skin tone is random here, so only the equality of the two skin slots can be checked.
    EXPECT_EQ(p.slot(1), p.slot(4));
  }
}

TEST_F(PlayerColorizingTest, SkinRangesFollowTheSkinRowsWord) {
  struct Case {
    const char* word;
    const char* whoAmI;  // "playerTeam" reads our row, anything else the opponent's
    std::set<int> palette;
  };
  const Case cases[] = {
      {"black", "aiTeam", {3, 4, 5}},   {"asian", "aiTeam", {0, 1}},
      {"latino", "playerTeam", {1, 2}}, {"caucasian", "aiTeam", {0, 1, 2}},
      {"mix", "", {0, 1, 2, 3, 4, 5}},  {"martian", "aiTeam", {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const bool ourRow = std::string(c.whoAmI) == "playerTeam";
    // The side not under test gets another word where it can: for "latino" the opponent's row says
    // "black", so reading the wrong row would give tones 3 to 5 instead of 1 and 2. Sixty players
    // make each tone of a range all but certain to appear; with six equally likely tones, a given
    // one is missing with a chance of (5/6)^60, about 0.00002.
    loadPlayers(team("white", "red", "blue", "red", "red", "red", ourRow ? c.word : "asian"),
                team("red", "red", "red", "red", "red", "red", ourRow ? "black" : c.word), c.whoAmI, 60);
    loop.runFrames(1);
    std::set<int> seen;
    for (const Player& p : players) {
      // Stays -1 when the colour matches no palette entry; no expected set contains -1, so the
      // comparison below then fails.
      int index = -1;
      for (int i = 0; i < 6; ++i)
        if (p.slot(1) == skinColor(i)) index = i;
      seen.insert(index);
      EXPECT_EQ(p.slot(4), p.slot(1));
    }
    EXPECT_EQ(seen, c.palette);
  }
}

// Hair value, then the skin index, then the shirt number: replayed from the same seed.
TEST_F(PlayerColorizingTest, DrawsHairThenSkinThenShirtNumberAndPaintsOwnMaterials) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    loadPlayers(team("white", "navy", "gold", "red", "red", "red", "caucasian"),
                team("white", "orange", "purple", "yellow", "green", "maroon", "black"), "aiTeam");
    // Seeded after the load and just before the frame, so that both generators start level. One
    // more or one fewer draw in the component, or another order, would shift the values that
    // follow.
    world.random().seed(seed);
    Random r;
    r.seed(seed);
    const bool hair = r.value() < 0.2f;
    // The upper bound is exclusive: the opponent's word "black" gives tones 3, 4 or 5.
    const int skin = r.range(3, 6);
    // The number comes from ourTeamShooters even though this player is on the opponent's side.
    const int number = std::vector<int>{7, 9, 11, 14}[static_cast<size_t>(r.range(0, 4))];
    loop.runFrames(1);

    const Player& p = players[0];
    EXPECT_EQ(hairRenderer->enabled(), hair);
    EXPECT_EQ(p.slot(1), skinColor(skin));
    EXPECT_EQ(p.number->text, std::to_string(number));
    EXPECT_EQ(p.slot(0), colour("yellow"));  // white against white: the alternative kit
    for (const auto& m : sharedKit) EXPECT_EQ(m->color(), glm::vec4(1.0f));  // the shared set is untouched
  }
}

}  // namespace
}  // namespace sh
