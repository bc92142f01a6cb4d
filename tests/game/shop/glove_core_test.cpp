/*
 * Checks that both gloves in a match wear the stored design, and that an index without a design
 * falls back to design 0 and logs an error. Each case saves the index before the penalty scene is
 * entered, because the gloves take their look from it there.
 */
#include "game/shop/glove_core.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "tests/flows/match_fixture.h"

namespace sh {
namespace {

class GloveCoreTest : public test::MatchTest {};

TEST_F(GloveCoreTest, MatchGlovesWearTheChosenDesign) {
  struct Case {
    int chosen;
    const char* worn;
    bool error;
  } cases[] = {{0, "Gloves/0", false}, {7, "Gloves/7", false}, {57, "Gloves/0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    const int errors = log.errors();
    // Needed in the first case alone; once the game is running, the preferences are already set
    // up.
    if (!runtime) AppEnv::configure(dir.path());
    AppEnv::prefs().setInt("myGloveIndexSaved", c.chosen);  // as a damaged file could hold 57
    AppEnv::prefs().save();
    enterFirstPenalty();
    std::vector<GloveCore*> gloves = world().findObjectsOfType<GloveCore>();
    ASSERT_EQ(gloves.size(), 2u);
    for (GloveCore* g : gloves) {
      std::shared_ptr<Texture> worn = g->getComponent<MeshRenderer>()->sharedMaterial()->mainTexture();
      ASSERT_TRUE(worn);
      EXPECT_EQ(worn->name, c.worn);
      EXPECT_EQ(g->gloveCoreMaterial, g->getComponent<MeshRenderer>()->sharedMaterial());
    }
    // One line per glove, carrying the stored index even where 57 is replaced by design 0.
    EXPECT_EQ(log.count("SetGloveLooks: " + std::to_string(c.chosen)), 2);
    EXPECT_EQ(log.errors() > errors, c.error);
  }
}

}  // namespace
}  // namespace sh
