// What the match scene's players wear and how the keeper is drawn, as the match sets them up.
#include <gtest/gtest.h>

#include <string>

#include "content/humanoid.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/appearance/player_colorizing.h"
#include "game/appearance/shirt_number_print.h"
#include "game/match/dive_reach.h"
#include "game/match/goalkeeper.h"
#include "tests/flows/match_fixture.h"

namespace sh {
namespace {

class PlayersLookTest : public test::MatchTest {};

float luma(const glm::vec4& c) {
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Every outfield player shows on his back the number his colouriser wrote on the label, in a
// colour that stands out from the shirt; the taker shows this penalty's number of his side.
TEST_F(PlayersLookTest, ShirtsShowTheLabelsNumbers) {
  enterFirstPenalty();
  loop->runFrames(3);  // the background players are copied at the end of the first frame
  int players = 0;
  for (PlayerColorizing* colours : world().findObjectsOfType<PlayerColorizing>()) {
    ++players;
    SCOPED_TRACE(colours->gameObject().name);
    ShirtNumberPrint* print = colours->getComponent<ShirtNumberPrint>();
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(colours->shirtNumber);
    const std::string number = colours->shirtNumber->text;
    EXPECT_FALSE(number.empty());
    auto* body = colours->playerBase->getComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(body->mesh, content::numberedBodyMesh(number));
    EXPECT_EQ(body->lodMesh, content::numberedFarBodyMesh(number));
    const auto& slots = body->materials();
    EXPECT_GT(std::abs(luma(slots[content::kNumberSlot]->color()) - luma(slots[0]->color())), 0.3f);
  }
  EXPECT_EQ(players, 3 + 6);  // two defenders, the template and its six copies

  GameObject& shooter = *world().find("Shooter");
  ShirtNumberPrint& print = *shooter.getComponent<ShirtNumberPrint>();
  const std::string expected =
      std::to_string(manager().oppTeamShooters[static_cast<size_t>(manager().shotNum)]);
  EXPECT_EQ(print.printed(), expected);
  EXPECT_EQ(shooter.getComponent<SkinnedMeshRenderer>()->mesh, content::numberedBodyMesh(expected));
  EXPECT_EQ(shooter.getComponent<SkinnedMeshRenderer>()->lodMesh, content::numberedFarBodyMesh(expected));
}

// The reach turns the keeper's bones for drawing: none of them may carry a collider.
TEST_F(PlayersLookTest, KeeperReachTurnsNoCollider) {
  enterFirstPenalty();
  GameObject& keeper = *world().find("Goalkeeper");
  DiveReach* reach = keeper.getComponent<DiveReach>();
  ASSERT_NE(reach, nullptr);
  EXPECT_EQ(keeper.getComponent<Goalkeeper>()->diveReach.get(), reach);
  GameObject* hips = reach->hips.get();  // all the bones it turns are below
  ASSERT_NE(hips, nullptr);
  EXPECT_TRUE(hips->getComponentsInChildren<Collider>(true).empty());
}

}  // namespace
}  // namespace sh
