#pragma once
#include <memory>
#include <vector>

#include "engine/core/component_class.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace sh {

class GameObject;
class Transform;
class World;
class Collider;    // engine/physics
struct Collision;  // engine/physics

// Maps handles into a clone. Clones find and re-point every Ref a copied component holds by
// themselves (see RefCapture); visitRefs is left for handles of other kinds.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  /// The copy's counterpart of `original`, or `original` itself when it lies outside the copy.
  virtual Object* map(Object* original) = 0;
  template <class T>
  void operator()(Ref<T>& ref) {
    if (T* p = ref.get()) ref = Ref<T>(dynamic_cast<T*>(map(p)));
  }
};

// A behaviour attached to a GameObject. The engine calls the hooks in the order of the frame.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* getComponent() const;
  /// This component as a `T`, or nullptr; cheaper than a dynamic_cast after the first time.
  template <class T>
  T* as();
  template <class T>
  const T* as() const;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onPointerDown() {}
  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}
  virtual void onApplicationFocus(bool) {}
  virtual void onApplicationPause(bool) {}
  /// Called after cloning, once every Ref of the copy points into it, for handles that are not Refs.
  virtual void visitRefs(RefVisitor&) {}
  /// What each Ref the component holds points at, in the order a copy makes them (null for empty
  /// or dead ones). Found by copying the component as a clone does; for tests and tools.
  std::vector<Object*> refTargets() const;

  /// Runs the routine at once up to its first wait; it ends with this component's object.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  const ComponentClass* class_ = nullptr;
  std::uint64_t order_ = 0;  // place in scene order: the object's serial, then the order added
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
  bool destroyed_ = false;
};

template <class T>
T* Component::as() {
  if constexpr (std::is_base_of_v<Component, T>) {
    if (class_) return class_->is<T>(*this) ? static_cast<T*>(this) : nullptr;
  }
  return dynamic_cast<T*>(this);
}
template <class T>
const T* Component::as() const {
  return const_cast<Component*>(this)->as<T>();
}

}  // namespace sh

// Component::getComponent is defined with GameObject; every user of a component gets both.
#include "engine/core/game_object.h"
