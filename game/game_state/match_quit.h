#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

// The options panel's way out of a running match: "QUIT MATCH" is offered only while a penalty is
// on, and leads to the main menu without the match counting as played, won or lost.
class MatchQuit : public Component {
 public:
  Ref<GameObject> quitButton;

  void onEnable() override;
  void QuitMatch();
};

}  // namespace sh
