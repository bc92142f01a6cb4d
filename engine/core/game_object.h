/*
 * Defines the scene node that owns components and finds them by type. Adding one constructs it,
 * tags it with its class record and passes it to attach, which stores it and tells the world.
 * Look-ups go through Component::as, so repeated queries read the class's table; they search this
 * object, its subtree or its ancestors through the transform. Active state is cached per object
 * and pushed down the tree when it changes.
 */
#pragma once
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace sh {

// A named, tagged node of a scene: owns its components, sits in a transform hierarchy.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool compareTag(std::string_view t) const { return tag == t; }
  bool destroyRequested() const { return destroyRequested_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // Set only after construction, as is the owner: inside T's constructor as() falls back to
    // dynamic_cast, and gameObject() must not be used yet.
    c->class_ = &ComponentClass::of<T>();
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }

  // The first match in the order added wins. Components marked destroyed can still sit in the
  // list, so they are skipped.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (T* t = c->as<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (T* t = c->as<T>()) out.push_back(t);
    return out;
  }
  /// This object first, then its descendants depth-first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    // An inactive object hides its whole subtree, so the search can stop here without asking the
    // children.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* c : transform_.children())
      if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  // Starts with this object itself and ignores active state, so a component on an inactive
  // ancestor is found too.
  template <class T>
  T* getComponentInParent() {
    for (GameObject* g = this; g; g = g->transform_.parentObject())
      if (T* t = g->getComponent<T>()) return t;
    return nullptr;
  }
  // The raw list, which unlike the look-ups does not leave out components marked destroyed.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  // Appends to one shared vector in the same order as getComponentInChildren: own components, then
  // each child's subtree in turn.
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (GameObject* c : transform_.children()) c->collect<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> c);
  /// From the parent's state down; stops where nothing changes.
  void refreshActiveInHierarchy();
  friend class Transform;

  World* world_;
  Transform transform_;
  std::uint64_t serial_ = 0;  // creation order in the world
  std::uint32_t componentsAdded_ = 0;
  bool activeSelf_ = true;
  // Equals activeSelf_ and the parent's own cached value. It must be refreshed whenever either
  // changes, since readers never walk up the tree.
  bool activeInHierarchy_ = true;
  bool survivesLoads_ = false;
  bool destroyRequested_ = false;
  bool building_ = false;  // made during a scene build: awake waits for the build to finish
  int sceneIndex_ = -1;
  std::vector<std::unique_ptr<Component>> components_;
};

// Needs owner_, so it works only once the component is attached.
template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

}  // namespace sh
