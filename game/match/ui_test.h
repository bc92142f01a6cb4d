#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class ActionManager;
class Button;

// A test control of the match scene: skips to the next shot ("Reset" tag) or ends the match.
class UItest : public Component {
 public:
  Ref<Button> button;
  Ref<ActionManager> gmanager;

  void start() override;
  void TestRestart();
  void TestEndMatch();
};

}  // namespace sh
