/*
 * Cycles through the how-to-play pages in an endless routine, which shows the page for the current
 * index, waits, and moves the index on.
 */
#include "game/tutorial/tut_slide_show.h"

#include "engine/ui/raw_image.h"
#include "game/tutorial/tut_page.h"

namespace sh {
namespace {

constexpr float kFadedIndicator = 0.3f;

}  // namespace

void TutSlideShow::onEnable() {
  tutPageIndex = 0;
  // The sequence ends by itself when the panel is switched off.
  startRoutine(SlideShowGo());
}

Routine TutSlideShow::SlideShowGo() {
  for (;;) {
    tutUpdate(tutPageIndex);
    co_await wait::realSeconds(kPageSeconds);
    // Wraps after the last page: three pages give 0, 1, 2, 0.
    tutPageIndex = tutPageIndex + 1 == static_cast<int>(tutPages.size()) ? 0 : tutPageIndex + 1;
  }
}

void TutSlideShow::tutUpdate(int page) {
  for (const Ref<GameObject>& pageObject : tutPages) {
    if (!pageObject) continue;
    TutPage* tutPage = pageObject->getComponent<TutPage>();
    if (!tutPage) continue;
    // Pages are matched by id, not by their place in the list, so the ids must run from 0 to the
    // page count minus one for each to get its turn.
    const bool onShow = tutPage->id == page;
    pageObject->setActive(onShow);
    if (GameObject* indicator = tutPage->tutPageIndicator.get())
      if (RawImage* dot = indicator->getComponent<RawImage>()) dot->color.a = onShow ? 1.0f : kFadedIndicator;
  }
}

void TutSlideShow::visitRefs(RefVisitor& v) {
  for (Ref<GameObject>& page : tutPages) v(page);
  for (Ref<GameObject>& indicator : tutPageIndicators) v(indicator);
}

}  // namespace sh
