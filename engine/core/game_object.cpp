#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace sh {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->transform_.parentObject())
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  world_->activeChanged(*this, was);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_->componentAttached(ref);
}

}  // namespace sh
