#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "services/ads/ad_request.h"

namespace sh {

// How the house-ad stand-in answers loads: served, failing, or never answering.
enum class AdMode { House, Fail, None };

// The process-wide settings of the ad stand-in. The app picks the mode once at start-up
// (`--ads house|fail|none`); every unit reads it when a load is asked for.
class AdService {
 public:
  /// Frames between a load and its answer: never inside the call, as with a real network.
  static constexpr int kAnswerFrames = 3;
  /// Real seconds before a house ad can be closed.
  static constexpr int kHouseAdSeconds = 3;
  /// Above every screen and overlay canvas of the game.
  static constexpr int kPanelSortingOrder = 1000;

  static void setMode(AdMode mode);
  static AdMode mode();
  /// "house", "fail" or "none"; nullopt for anything else.
  static std::optional<AdMode> modeNamed(std::string_view name);
  /// The extras as "key=value" joined by ", ", or "default" for a request without any.
  static std::string describe(const AdRequest* request);
};

}  // namespace sh
