#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

// The how-to-play pages, one after another every 3.5 s of real time, because the panel is open
// while the game is paused. Every opening starts again at the first page.
class TutSlideShow : public Component {
 public:
  static constexpr double kPageSeconds = 3.5;

  std::vector<Ref<GameObject>> tutPages;
  std::vector<Ref<GameObject>> tutPageIndicators;
  int tutPageIndex = 0;

  void onEnable() override;
  /// Shows the page whose id is `page`, hides the others and fades their indicators.
  void tutUpdate(int page);
  Routine SlideShowGo();
  void visitRefs(RefVisitor& v) override;
};

}  // namespace sh
