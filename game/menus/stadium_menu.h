#pragma once
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace sh {

// Keeps one stadium behind every menu and hides its meshes in the match, which has its own.
class StadiumMenu : public Component {
 public:
  void awake() override;
  void onDestroy() override;
  void showHideChildren(bool show);

 private:
  int sceneLoadedHandler_ = 0;
};

}  // namespace sh
