#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/text.h"
#include "game/menus/save_notice.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

class UnwritableDataDirTest : public test::GameTest {
 protected:
  bool noticeShown() {
    GameObject* o = world().find("SaveNoticeText");
    Text* t = o ? o->getComponent<Text>() : nullptr;
    return t && t->isActiveAndEnabled() && t->text == SaveNotice::kNotice;
  }
};

// A file where the data folder should be fails every save as a read-only folder does, and also for root.
TEST_F(UnwritableDataDirTest, FailedSavesAreLoggedOnceTheMenuSaysSoAndPlayGoesOn) {
  const std::string blocked = dir.file("blocked");
  writeFile(blocked, {'x'});
  AppOptions options;
  options.dataDir = blocked;
  boot(options);
  ASSERT_EQ(scene(), "Main Menu");
  for (int i = 0; i < 5; ++i) {
    manager().checkSound(i % 2 == 0);  // each writes and flushes the store
    manager().SaveGame();
  }
  loop->runFrames(1);
  EXPECT_EQ(log.errors(), 1) << log.joined();
  EXPECT_FALSE(log.contains("Game data saved!"));
  EXPECT_TRUE(noticeShown());

  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("PlayButton"));
  EXPECT_EQ(scene(), "Team Selection");

  // The folder comes back: the next save lands and the notice goes.
  std::filesystem::remove(blocked);
  std::filesystem::create_directories(blocked);
  manager().SaveGame();
  EXPECT_TRUE(log.contains("Game data saved!"));
  EXPECT_TRUE(log.contains("Saving works again."));
  manager().backToMenu();
  loop->runFrames(2);
  ASSERT_EQ(scene(), "Main Menu");
  EXPECT_FALSE(noticeShown());
}

TEST_F(UnwritableDataDirTest, WritableFolderShowsNoNotice) {
  boot();
  manager().SaveGame();
  loop->runFrames(1);
  EXPECT_FALSE(noticeShown());
  EXPECT_EQ(log.errors(), 0) << log.joined();
}

}  // namespace
}  // namespace sh
