#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class InterstitialAdUnit;

// Shows the full-screen ad after a match and opens the way on once it is over or failed.
class InterstitialAd : public Component {
 public:
  Ref<GameObject> mask;
  Ref<InterstitialAdUnit> myInterAdObject;
  Ref<GameObject> afterMatchNextButton;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void onApplicationFocus(bool hasFocus) override;
  void onApplicationPause(bool isPaused) override;
  void InterstitialLoadedOK();
  void InterstitialFailedToLoad();
  void InterEndedOrError();
  void InterstitialStart();

 private:
  void Silence(bool silence);
};

}  // namespace sh
