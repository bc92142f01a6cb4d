#pragma once
#include <functional>

namespace sh {

// Start-up of the ad service. The house-ad stand-in has nothing to fetch, so it reports
// completion on the next frame of the main loop.
class MobileAds {
 public:
  static void initialize(std::function<void()> onComplete);
  /// Delivers pending completions; the app loop calls it once per frame.
  static void poll();
  static bool initialized();
};

}  // namespace sh
