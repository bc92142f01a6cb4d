#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class PauseManagerPersistent;
class Text;

// Dresses an outfield player in its side's kit, a skin tone and maybe hair; prints a shirt number.
class PlayerColorizing : public Component {
 public:
  Ref<GameObject> playerBase;
  Ref<Text> shirtNumber;
  Ref<PauseManagerPersistent> persistent;
  std::string whoAmI;

  void start() override;
};

}  // namespace sh
