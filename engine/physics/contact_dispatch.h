#pragma once
#include <span>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/contact_tracker.h"

namespace sh {

class Component;

// Calls the contact and trigger hooks for a step's events. Each side hears about the other; the
// components of the collider's object and, when it is another object, of its body's object are
// called. Anything the hooks do (disabling, deactivating, destroying, moving) is safe: every target
// is looked at again just before its call. The lists it needs are kept between steps.
class ContactDispatcher {
 public:
  void deliver(std::span<const ContactEvent> events);

 private:
  void deliverSide(const ContactEvent& e, bool fromA);
  template <class F>
  void callComponents(Collider& self, F&& call);

  std::vector<Ref<Component>> components_;
  Collision collision_;
};

}  // namespace sh
