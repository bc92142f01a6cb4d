/*
 * Queues start-up completions and runs them at the next poll.
 */
#include "services/ads/mobile_ads.h"

#include <utility>
#include <vector>

namespace sh {
namespace {
std::vector<std::function<void()>>& pending() {
  static std::vector<std::function<void()>> p;
  return p;
}
bool gInitialized = false;
}  // namespace

void MobileAds::initialize(std::function<void()> onComplete) {
  pending().push_back(std::move(onComplete));
}

void MobileAds::poll() {
  if (pending().empty()) return;
  // Swapped out before the calls, so a completion that calls initialize is queued for the next
  // poll and does not grow the list being walked.
  std::vector<std::function<void()>> ready;
  ready.swap(pending());
  gInitialized = true;
  for (auto& f : ready)
    if (f) f();
}

bool MobileAds::initialized() {
  return gInitialized;
}

}  // namespace sh
