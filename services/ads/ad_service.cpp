/*
 * Keeps the process-wide ad mode, House until setMode changes it, and puts requests into words for
 * the log.
 */
#include "services/ads/ad_service.h"

namespace sh {
namespace {
AdMode gMode = AdMode::House;
}  // namespace

void AdService::setMode(AdMode mode) {
  gMode = mode;
}

AdMode AdService::mode() {
  return gMode;
}

std::optional<AdMode> AdService::modeNamed(std::string_view name) {
  if (name == "house") return AdMode::House;
  if (name == "fail") return AdMode::Fail;
  if (name == "none") return AdMode::None;
  return std::nullopt;
}

std::string AdService::describe(const AdRequest* request) {
  if (!request || request->extras.empty()) return "default";
  std::string out;
  for (const auto& [key, value] : request->extras) {
    // The separator waits for a first entry, so two extras give "a=1, b=2", in the map's key
    // order.
    if (!out.empty()) out += ", ";
    out += key + "=" + value;
  }
  return out;
}

}  // namespace sh
