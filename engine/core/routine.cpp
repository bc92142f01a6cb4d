/*
 * Builds the wait records that a suspended routine keeps in its promise, and lets one routine
 * await another through the inner one's finished flag. The timed waits store absolute times read
 * from the current world's clock.
 */
#include "engine/core/routine.h"

#include <cassert>

#include "engine/core/world.h"

namespace sh {

void Routine::await_suspend(Handle outer) {
  World& world = World::current();
  Component* owner = world.routineOwner(outer);
  assert(owner && "a routine awaited outside a started routine");
  // Ownership leaves the awaited Routine first, or its destructor would destroy a frame the world
  // has adopted.
  Handle inner = release();
  // Shared, so the outer condition can still be tested once the inner frame is gone.
  std::shared_ptr<bool> finished = inner.promise().finished;
  outer.promise().wait = wait::until([finished] { return *finished; }).w;
  world.adoptRoutine(*owner, inner, nullptr);
}

namespace wait {

Awaiter seconds(double s) {
  Wait w;
  w.kind = Wait::Kind::GameSeconds;
  w.until = World::current().time().time + s;
  return {std::move(w)};
}

Awaiter realSeconds(double s) {
  Wait w;
  w.kind = Wait::Kind::RealSeconds;
  w.until = World::current().time().realtimeSinceStartup + s;
  return {std::move(w)};
}

Awaiter nextFrame() {
  Wait w;
  w.kind = Wait::Kind::NextFrame;
  w.frame = World::current().time().frameCount;
  return {std::move(w)};
}

Awaiter endOfFrame() {
  Wait w;
  w.kind = Wait::Kind::EndOfFrame;
  return {std::move(w)};
}

Awaiter until(std::function<bool()> condition) {
  Wait w;
  w.kind = Wait::Kind::Until;
  w.condition = std::move(condition);
  return {std::move(w)};
}

}  // namespace wait
}  // namespace sh
