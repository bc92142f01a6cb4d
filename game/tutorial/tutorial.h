#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Image;
class PauseManagerPersistent;
class Text;

inline constexpr const char* kShootTut = "shootTut";
inline constexpr const char* kDefendTut = "defendTut";

// An animated lesson of a headline, a target picture and a finger picture. "shootTut" sways the
// target and lets it climb; "defendTut" shows the target and a finger tapping it. In the match
// the first two shots of a player who has not seen the tutorial choose the lesson themselves.
class Tutorial : public Component {
 public:
  static constexpr int targetXLimit = 70;
  /// In the saving lesson the finger is placed this far right of the target's centre.
  static constexpr float kTapOffsetX = 35.0f;

  Ref<PauseManagerPersistent> pManager;
  Ref<GameObject> tutPointer;
  Ref<GameObject> tutTarget;
  /// 0: the lifted finger, 1: the pressing finger.
  std::vector<std::shared_ptr<Sprite>> tutPointerSprites;
  int tutorialPhase = 0;
  float targetStartX = 0.0f;
  float targetStartY = 0.0f;
  int targetXDirection = 1;
  /// Reversals of the sway in the current phase.
  int targetCounter = 0;
  float pointerStartX = 0.0f;
  float pointerStartY = 0.0f;
  Ref<GameObject> mainTarget;
  Ref<Text> tutText;
  Ref<Image> tutPointerSprite;
  std::string tutMode;

  void start() override;
  /// One step of the sway (and climb, with `speedY`) on the last frame's scaled time.
  void targetMovement(int targetCounterMax, float speedY);
  Routine howToShoot();
  Routine howToDefend();
  void visitRefs(RefVisitor& v) override;

 private:
  void setHeadline(const char* text);
  void showFinger(int index);
  void resetLesson();
};

}  // namespace sh
