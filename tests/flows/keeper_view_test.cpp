// What the built-in keeper is given to see of a penalty: only what is drawn.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay_keeper.h"
#include "engine/render/mesh_renderer.h"
#include "tests/flows/match_fixture.h"

namespace sh {
namespace {

class KeeperViewTest : public test::MatchTest {};

// The aim point is hidden until halfway through the run-up (though the tap hint on it is drawn);
// the zone then shows with it, except in hard mode.
TEST_F(KeeperViewTest, AimOnlyOnceRevealedAndTheZoneNotInHardMode) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard mode" : "zone shown");
    shutdown();
    const std::string prefs = std::string("{\"hideShotIndicator\": ") + (hard ? "1" : "0") + "}";
    writeFile(dir.file("prefs.json"), std::vector<uint8_t>(prefs.begin(), prefs.end()));
    enterFirstPenalty();
    ASSERT_EQ(manager().hideShotIndicator, hard);
    loop->runFrames(2);
    MatchView before = lookAtMatch(world());
    EXPECT_TRUE(before.match);
    EXPECT_FALSE(before.aim);
    EXPECT_FALSE(before.zone);
    EXPECT_TRUE(before.ball);
    EXPECT_TRUE(before.gloves);

    MeshRenderer& mark = the<MeshRenderer>("Target");
    ASSERT_TRUE(loop->runUntil([&] { return mark.enabled(); }, 600));
    MatchView after = lookAtMatch(world());
    ASSERT_TRUE(after.aim);
    EXPECT_EQ(after.zone.has_value(), !hard);
  }
}

}  // namespace
}  // namespace sh
