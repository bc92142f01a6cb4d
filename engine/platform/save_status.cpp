/*
 * Holds one process-wide flag and logs only when it changes, whichever thread reports.
 */
#include "engine/platform/save_status.h"

#include <atomic>

#include "engine/core/log.h"

namespace sh::save_status {
namespace {
std::atomic<bool> gFailing{false};
}  // namespace

void failed(const std::string& logLine) {
  // The exchange sets and tests in one step, so two threads failing together log once.
  if (gFailing.exchange(true)) return;
  Log::error(logLine + " (further failed saves are not logged until one succeeds)");
}

void succeeded() {
  if (gFailing.exchange(false)) Log::info("Saving works again.");
}

bool failing() {
  return gFailing.load();
}

void reset() {
  gFailing = false;
}

}  // namespace sh::save_status
