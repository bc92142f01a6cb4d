#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace sh {

// Single-instance base of scene components: the first instance to come to life survives every
// scene load, later copies remove themselves. T names its object through T::kObjectName.
template <class T>
class GenericSingletonClass : public Component {
 public:
  /// The recorded instance; found in the loaded scenes, or made bare when none exists.
  static T* Instance() {
    if (!instance) instance = World::current().findObjectOfType<T>();
    if (!instance) {
      GameObject& o = World::current().createObject(T::kObjectName);
      // Adding the component runs its creation step, which records it.
      T& made = o.addComponent<T>();
      if (!instance) instance = &made;
    }
    return instance.get();
  }

  void awake() override { creationStep(); }

  /// Runs when a component of the family is created, before it is enabled.
  virtual void creationStep() {
    if (instance && instance.get() != static_cast<T*>(this)) {
      duplicate_ = true;
      world().destroy(gameObject());
      return;
    }
    instance = static_cast<T*>(this);
    world().dontDestroyOnLoad(gameObject());
  }

 protected:
  /// True for a copy that removed itself; it must run none of the instance's start-up.
  bool isDuplicate() const { return duplicate_; }

  static inline Ref<T> instance;

 private:
  bool duplicate_ = false;
};

}  // namespace sh
