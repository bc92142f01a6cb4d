/*
 * Runs one frame as a sequence of stages and keeps the routines that span frames. Time is clamped
 * and scaled first; platform events, starts, the fixed steps that the banked time allows, updates,
 * routines, animation, late updates and rendering follow, with destroys and a scene load last.
 * Callbacks may add or remove objects and components, so the walks check each one before calling
 * it. Stopping a routine empties its entry in routines_, and resumeRoutines erases it later, so
 * indexes hold while routines start and stop each other.
 */
#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sh {

// Both counts are taken before visiting, so what a callback adds waits for the next call. A
// callback may also destroy or deactivate its own object, which ends the visit to that object's
// remaining components.
template <class F>
void World::forEachLiveComponent(F&& f) {
  const size_t n = objects_.size();
  for (size_t i = 0; i < n && i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o->destroyRequested_ || o->building_ || !o->activeInHierarchy_) continue;
    const size_t m = o->components_.size();
    for (size_t j = 0; j < m && j < o->components_.size(); ++j) {
      Component& c = *o->components_[j];
      if (!c.enabled_ || c.destroyed_ || !c.awoken_) continue;
      f(c);
      if (o->destroyRequested_ || !o->activeInHierarchy_) break;
    }
  }
}

// Visits the live entries of `list` as a walk over every object in creation order would: objects
// made during the walk, and components added to the object being visited, wait for the next one.
template <class F>
void World::walk(ComponentList& list, F&& f) {
  const std::uint64_t madeBefore = nextObjectSerial_;
  const GameObject* current = nullptr;
  std::uint32_t addedBefore = 0;
  ComponentList::Walk w(list);
  while (Component* c = w.next()) {
    GameObject* o = c->owner_;
    if (o->serial_ >= madeBefore) continue;
    if (o != current) {
      current = o;
      // Taken on reaching the object. If it is 3, indexes 0 to 2 are visited, while a component
      // added by a callback gets 3 and is skipped.
      addedBefore = o->componentsAdded_;
    } else if (addedIndex(*c) >= addedBefore) {
      continue;
    }
    if (o->destroyRequested_ || o->building_ || !o->activeInHierarchy_) continue;
    if (!c->enabled_ || c->destroyed_ || !c->awoken_) continue;
    f(*c);
  }
}

void World::runStarts() {
  walk(unstarted_, [this](Component& c) {
    if (c.started_) return;
    // Marked and taken off the list before the call, so a start that leads back here cannot run
    // twice. Components the walk passes over, such as disabled ones, stay listed until they
    // qualify.
    c.started_ = true;
    unstarted_.remove(c, c.order_);
    c.start();
  });
}

void World::frame(float frameSeconds) {
  World* saved = swapCurrent(this);
  Time& t = time_;
  t.unscaledDeltaTime = std::min(std::max(frameSeconds, 0.0f), Time::kMaxFrameTime);
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += t.unscaledDeltaTime;
  // Real time takes the unclamped value, so waits in real seconds count a long stall in full while
  // game time advances by the capped amount.
  t.realtimeSinceStartup += std::max(frameSeconds, 0.0f);
  ++t.frameCount;

  // 1. platform events
  input_.applyQueued();
  if (!appEvents_.empty()) {
    std::vector<AppEvent> events;
    // Swapped out first, so events queued by a callback are delivered in the next frame.
    events.swap(appEvents_);
    for (const AppEvent& e : events) {
      if (e.kind == AppEvent::Focus) forEachSystem([&](System& s) { s.applicationFocus(e.value); });
      forEachLiveComponent([&](Component& c) {
        if (e.kind == AppEvent::Focus)
          c.onApplicationFocus(e.value);
        else
          c.onApplicationPause(e.value);
      });
    }
  }
  forEachSystem([&](System& s) { s.platformEvents(); });

  // 2. fixed steps; starts first so that no component is stepped before it has started
  runStarts();
  fixedAccumulator_ += t.deltaTime;
  const float frameDelta = t.deltaTime;
  // Counted first, with the loop's own arithmetic, so that each step knows its place in the frame.
  int stepsLeft = 0;
  for (double banked = fixedAccumulator_; banked >= Time::kFixedDeltaTime - 1e-7;
       banked -= Time::kFixedDeltaTime)
    ++stepsLeft;
  // The tolerance lets a step run when rounding leaves the bank just short of a full one; what
  // remains carries over to the next frame.
  while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-7) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    t.inFixedStep = true;
    // Includes the current step: with 3 steps due it reads 3, 2, then 1.
    t.fixedStepsLeft = std::max(stepsLeft--, 1);
    t.deltaTime = Time::kFixedDeltaTime;
    walk(fixedUpdaters_, [](Component& c) {
      if (c.started_) c.fixedUpdate();
    });
    forEachSystem([&](System& s) { s.fixedStep(Time::kFixedDeltaTime); });
    t.fixedTime += Time::kFixedDeltaTime;
    t.inFixedStep = false;
    t.fixedStepsLeft = 0;
    t.deltaTime = frameDelta;
  }
  t.sinceFixedStep = static_cast<float>(std::max(fixedAccumulator_, 0.0));

  // 3. starts, 4. update
  runStarts();
  // The started_ check holds back a component that became live during this walk, after the starts
  // had run.
  walk(updaters_, [](Component& c) {
    if (c.started_) c.update();
  });
  // 5. timed sequences
  resumeRoutines(false);
  // 6. tweens and animators
  forEachSystem([&](System& s) { s.animate(t.deltaTime); });
  // 7. late update
  walk(lateUpdaters_, [](Component& c) {
    if (c.started_) c.lateUpdate();
  });
  // 8. render
  forEachSystem([&](System& s) { s.render(); });
  // 9. end of frame
  resumeRoutines(true);
  // 10. destroys and the scene load
  flushPending();
  swapCurrent(saved);
}

// ---- routines ----

RoutineId World::startRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.owner_ || !owner.owner_->activeInHierarchy() || owner.owner_->destroyRequested_) {
    Log::error("Routine not started: \"" + (owner.owner_ ? owner.owner_->name : std::string("?")) +
               "\" is inactive");
    return {};
  }
  RoutineId id;
  adoptRoutine(owner, routine.release(), &id);
  return id;
}

// The id is handed out and the entry stored before the first resume, so the body can already be
// found by routineOwner and stopped by id. It runs at once up to its first suspension.
void World::adoptRoutine(Component& owner, Routine::Handle handle, RoutineId* outId) {
  unsigned long long id = nextRoutineId_++;
  if (outId) outId->value = id;
  routines_.push_back({id, &owner, Ref<Component>(&owner), handle});
  resumeHandle(handle);
}

// Resumes one routine and frees it when it has finished or was stopped while it ran.
void World::resumeHandle(Routine::Handle h) {
  // Used as a stack, since a routine may start another from its body; stopRoutine looks here to
  // avoid destroying a frame that is still executing.
  running_.push_back(h);
  h.resume();
  running_.pop_back();
  auto stopped = std::find(stoppedWhileRunning_.begin(), stoppedWhileRunning_.end(), h);
  bool wasStopped = stopped != stoppedWhileRunning_.end();
  if (wasStopped) stoppedWhileRunning_.erase(stopped);
  if (wasStopped || h.done()) {
    for (RoutineEntry& r : routines_)
      if (r.handle == h) r.handle = {};
    h.destroy();
  }
}

Component* World::routineOwner(Routine::Handle h) const {
  for (const RoutineEntry& r : routines_)
    if (r.handle == h) return r.owner;
  return nullptr;
}

void World::stopRoutine(RoutineId id) {
  for (RoutineEntry& r : routines_)
    if (r.id == id.value && r.handle) {
      // A routine that stops itself (or its caller) is finished off once it suspends.
      if (std::find(running_.begin(), running_.end(), r.handle) != running_.end())
        stoppedWhileRunning_.push_back(r.handle);
      else
        r.handle.destroy();
      r.handle = {};
    }
}

void World::stopRoutines(const Component& owner) {
  for (RoutineEntry& r : routines_)
    if (r.owner == &owner && r.handle) stopRoutine(RoutineId{r.id});
}

bool World::waitOver(const Wait& w) const {
  switch (w.kind) {
    case Wait::Kind::GameSeconds:
      return time_.time >= w.until - 1e-9;
    case Wait::Kind::RealSeconds:
      return time_.realtimeSinceStartup >= w.until - 1e-9;
    case Wait::Kind::Until:
      return !w.condition || w.condition();
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::NextFrame:
    case Wait::Kind::None:
      // A wait that holds frame 7 is over once frameCount reaches 8.
      return time_.frameCount > w.frame;
  }
  return false;
}

void World::resumeRoutines(bool endOfFrame) {
  // Routines started during this pass lie beyond n and have already run their first part, so they
  // wait for a later pass. Access goes by index because a push may move the storage.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Routine::Handle h = routines_[i].handle;
    if (!h) continue;
    Component* owner = routines_[i].ownerRef.get();
    // A routine whose owner is gone, inactive or being destroyed is freed, not paused, so
    // reactivating the owner does not resume it.
    if (!owner || !owner->owner_ || !owner->owner_->activeInHierarchy() || owner->owner_->destroyRequested_) {
      h.destroy();
      routines_[i].handle = {};
      continue;
    }
    const Wait& w = h.promise().wait;
    bool ready = endOfFrame ? w.kind == Wait::Kind::EndOfFrame : waitOver(w);
    if (!ready) continue;
    resumeHandle(h);
  }
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) { return !r.handle; }),
      routines_.end());
}

}  // namespace sh
