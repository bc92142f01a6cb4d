/*
 * Keeps the cached active state of an object tree in step with its flags, and passes state changes
 * and new components on to the world.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace sh {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::refreshActiveInHierarchy() {
  const GameObject* parent = transform_.parentObject();
  const bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
  // Children depend on this object only through this flag, so if it is unchanged the subtree needs
  // no visit.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (GameObject* c : transform_.children()) c->refreshActiveInHierarchy();
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  // Read before the flag flips, so the world can tell a real change from one hidden by an inactive
  // parent.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  refreshActiveInHierarchy();
  world_->activeChanged(*this, was);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  // The owner comes first, because the world is handed the component below.
  c->owner_ = this;
  Component& ref = *c;
  if (components_.capacity() == 0) components_.reserve(4);  // most objects carry a few
  components_.push_back(std::move(c));
  world_->componentAdded(ref);
  world_->componentAttached(ref);
}

}  // namespace sh
