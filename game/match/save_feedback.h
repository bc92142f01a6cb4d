#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class ActionManager;
class AudioSource;
class Camera;
class Image;
class ParticleSystem;
class Text;

// What a save feels like: a flash and a shake of the drawn view, sparks off the gloves, the crowd's
// cheer, the credits flying to their label and a pulse on the controller. It only shows and sounds;
// the camera's transform, which the gloves follow, is never moved.
class SaveFeedback : public Component {
 public:
  Ref<sh::ActionManager> director;
  Ref<Image> flash;
  Ref<Camera> view;
  Ref<ParticleSystem> gloveSparks;
  Ref<AudioSource> cheer;
  Ref<Text> creditsPopup;
  Ref<Text> creditsLabel;

  static constexpr float kFlashSeconds = 0.18f;
  static constexpr float kShakeSeconds = 0.35f;
  static constexpr float kShakeMetres = 0.06f;
  static constexpr float kPopupSeconds = 0.8f;

  void start() override;
  void update() override;
  void onDisable() override;

  bool fired() const { return fired_; }

 private:
  void fire();

  int coinsAtStart_ = 0;
  bool fired_ = false;
  float since_ = 0.0f;
};

}  // namespace sh
