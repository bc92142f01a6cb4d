/*
 * Polls the screen's orientation until the routine is stopped and compares it with a string the
 * caller owns, which must outlive the routine.
 */
#include "game/game_state/orientation.h"

#include "engine/core/world.h"

namespace sh {

Routine orientationWatch(const std::string* lastActedOn, float period, std::function<void()> everyCheck,
                         std::function<void(const std::string&)> onChange) {
  for (;;) {
    if (everyCheck) everyCheck();
    std::string now = orientationOf(World::current().screen());
    if (now != *lastActedOn) onChange(now);
    co_await wait::seconds(period);
  }
}

}  // namespace sh
