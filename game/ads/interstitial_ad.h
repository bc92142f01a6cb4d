#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class InterstitialAdUnit;

// Shows the full-screen ad after a match and opens the way on once it is over or failed.
class InterstitialAd : public Component {
 public:
  /// Real seconds an unanswered load is waited for before it counts as failed.
  static constexpr double kLoadTimeoutSeconds = 5.0;

  Ref<GameObject> mask;
  Ref<InterstitialAdUnit> myInterAdObject;
  Ref<GameObject> afterMatchNextButton;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void onApplicationFocus(bool hasFocus) override;
  void onApplicationPause(bool isPaused) override;
  void InterstitialLoadedOK();
  void InterstitialFailedToLoad();
  void InterEndedOrError();
  void InterstitialStart();

 private:
  void Silence(bool silence);
  Routine GiveUpOnTheLoad();
  bool watchingLoad_ = false;
  bool gaveUp_ = false;
};

}  // namespace sh
