/*
 * Watches the how-to-play slide show through the pages that are active and the brightness of their
 * dots. The first three tests use the panel of the persistent manager and need no lesson scene, so
 * enter() is not called here. The last one builds small panels by hand to control the page ids,
 * which decide the order of showing apart from the order in the array. Waiting is done by running
 * frames, with page times read from the real clock.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorial/tut_page.h"
#include "game/tutorial/tut_slide_show.h"
#include "tests/game/tutorial/lesson_scene.h"

namespace sh {
namespace {

class SlideShowTest : public test::LessonTest {
 protected:
  TutSlideShow& show() { return *record().howToPlayPanel->getComponent<TutSlideShow>(); }
  /// Positions in tutPages of the pages on show.
  std::vector<int> onShow(TutSlideShow& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.tutPages.size(); ++i)
      if (s.tutPages[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  float dotAlpha(TutSlideShow& s, size_t page) {
    return s.tutPages[page]->getComponent<TutPage>()->tutPageIndicator->getComponent<RawImage>()->color.a;
  }
  /// Runs until the page at `position` is on show; returns the real seconds it took, or -1.
  double secondsUntilPage(TutSlideShow& s, int position) {
    // Game time stands still while the panel pauses the game, so only the real clock can measure a
    // page.
    const double from = world.time().realtimeSinceStartup;
    // Comparing the whole list means that a frame with two pages on show, or none, does not count
    // as arrival.
    const bool shown = loop.runUntil([&] { return onShow(s) == std::vector<int>{position}; }, 60 * 10);
    return shown ? world.time().realtimeSinceStartup - from : -1.0;
  }
};

TEST_F(SlideShowTest, EveryPageHasItsOwnPictureAndLine) {
  TutSlideShow& s = show();
  ASSERT_GE(s.tutPages.size(), 3u);
  std::set<const Texture*> pictures;
  std::set<std::string> lines;
  for (const Ref<GameObject>& page : s.tutPages) {
    const Texture* picture =
        page->transform().find("Picture")->gameObject().getComponent<RawImage>()->texture.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->width, 0);
    pictures.insert(picture);
    lines.insert(page->transform().find("Caption")->gameObject().getComponent<Text>()->text);
  }
  // The sets drop duplicates, so equal sizes prove that no two pages share a picture or a line.
  EXPECT_EQ(pictures.size(), s.tutPages.size());
  EXPECT_EQ(lines.size(), s.tutPages.size());
  EXPECT_EQ(lines.count(""), 0u);
}

TEST_F(SlideShowTest, PagesTurnEveryThreeAndAHalfRealSecondsWhileTheGameIsPaused) {
  record().showHowToPlay();
  loop.runFrames(1);
  ASSERT_EQ(world.time().timeScale, 0.0f);
  TutSlideShow& s = show();
  const int pages = static_cast<int>(s.tutPages.size());
  EXPECT_EQ(onShow(s), std::vector<int>{0});
  for (int next = 1; next <= pages; ++next) {
    SCOPED_TRACE(next);
    // The remainder wraps the last turn: with 3 pages, next runs 1, 2, 3 and the expected
    // positions are 1, 2, 0.
    EXPECT_NEAR(secondsUntilPage(s, next % pages), TutSlideShow::kPageSeconds, 0.02);
    for (int i = 0; i < pages; ++i) EXPECT_FLOAT_EQ(dotAlpha(s, i), i == next % pages ? 1.0f : 0.3f);
  }
  EXPECT_EQ(world.time().timeScale, 0.0f);

  // The loop above ended on page 0, so without moving on first the check after reopening would
  // pass even if nothing were reset.
  loop.simulate(TutSlideShow::kPageSeconds);  // somewhere in the middle of the show
  record().ResumeGame();
  loop.runFrames(1);
  record().showHowToPlay();  // every opening starts at the first page
  loop.runFrames(1);
  EXPECT_EQ(onShow(s), std::vector<int>{0});
  EXPECT_EQ(s.tutPageIndex, 0);
}

TEST_F(SlideShowTest, PanelLaysItselfOutAgainWhenTheScreenTurnsWhilePaused) {
  record().showHowToPlay();
  loop.runFrames(1);
  RectTransform& panel = *record().howToPlayPanel->getComponent<RectTransform>();
  Text& caption = *show().tutPages[0]->transform().find("Caption")->gameObject().getComponent<Text>();
  const glm::vec2 wide = panel.sizeDelta();
  const int wideFont = caption.fontSize;

  loop.setScreen(720, 1280);
  loop.runFrames(1);
  EXPECT_GT(panel.sizeDelta().y, wide.y);  // the overlay keeps its width: a tall screen is long
  EXPECT_GT(caption.fontSize, wideFont);
  loop.setScreen(1280, 720);
  loop.runFrames(1);
  EXPECT_EQ(panel.sizeDelta(), wide);
  EXPECT_EQ(caption.fontSize, wideFont);
}

TEST_F(SlideShowTest, PagesShowInTheOrderOfTheirIds) {
  // In the second case position 2 holds id 1 and position 1 holds id 2, so the turns go 0, 2, 1
  // and back to 0. A single page follows itself.
  struct Case {
    std::vector<int> ids;
    std::vector<int> positions;  // array positions shown, one per turn
  } cases[] = {
      {{0}, {0, 0, 0}},
      {{0, 2, 1}, {0, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    GameObject& panel = world.createObject("Panel");
    // Kept inactive while it is filled, so that the show first becomes active with its complete
    // list of pages.
    panel.setActive(false);
    TutSlideShow& s = panel.addComponent<TutSlideShow>();
    for (int id : c.ids) {
      GameObject& page = world.createObject("Page", &panel);
      GameObject& dot = world.createObject("Dot", &panel);
      dot.addComponent<RawImage>();
      TutPage& p = page.addComponent<TutPage>();
      p.id = id;
      p.tutPageIndicator = dot;
      s.tutPages.emplace_back(page);
    }
    panel.setActive(true);
    std::vector<int> seen = onShow(s);
    for (size_t turn = 1; turn < c.positions.size(); ++turn) {
      // The extra 0.05 s carries each turn past its page time; over three turns it adds up to 0.15
      // s, too little to skip a page.
      loop.simulate(TutSlideShow::kPageSeconds + 0.05);
      std::vector<int> now = onShow(s);
      seen.insert(seen.end(), now.begin(), now.end());
    }
    EXPECT_EQ(seen, c.positions);
    EXPECT_FLOAT_EQ(dotAlpha(s, 0), 1.0f);  // position 0 holds id 0 in both cases, on show at the end
    world.destroy(panel);
    loop.runFrames(1);
  }
}

}  // namespace
}  // namespace sh
