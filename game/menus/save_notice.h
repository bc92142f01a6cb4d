#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Text;

// Tells the player on the main menu that progress is not being kept while the data folder takes no
// writes; the game plays on regardless.
class SaveNotice : public Component {
 public:
  static constexpr const char* kNotice = "PROGRESS CANNOT BE SAVED ON THIS DEVICE";

  Ref<Text> noticeText;

  void update() override;
};

}  // namespace sh
