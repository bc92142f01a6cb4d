/*
 * Implements a component mostly by forwarding to its owner and the owner's world. transform, world
 * and the routine calls need an owner.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace sh {

Component::Component(const Component& other)
    : Object(other), class_(other.class_), enabled_(other.enabled_) {}

Component::~Component() = default;

// Finds the objects this component refers to by cloning it while a RefCapture collects the clone's
// references. The copy is declared outside the block because those references are read afterwards.
std::vector<Object*> Component::refTargets() const {
  std::vector<RefBase*> refs;
  std::unique_ptr<Component> copy;
  if (class_ && class_->cloner) {
    RefCapture capture(refs);
    copy = class_->cloner(*this);
  }
  std::vector<Object*> targets;
  targets.reserve(refs.size());
  for (RefBase* r : refs) targets.push_back(r->object());
  return targets;
}

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The world is told after the flag is set, and only on a real change.
  if (owner_) world().enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return owner_ && enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
  return world().startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) {
  world().stopRoutine(id);
}
void Component::stopAllRoutines() {
  world().stopRoutines(*this);
}

}  // namespace sh
