/*
 * Delivers each event to side a and then to side b, recast to the receiving side's view. For each
 * side it walks the components of the collider's object and then those of its body's object.
 * Targets are held as `Ref`s, which read as null once freed, so they are resolved again before
 * each call.
 */
#include "engine/physics/contact_dispatch.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace sh {

template <class F>
void ContactDispatcher::callComponents(Collider& self, F&& call) {
  // Both receivers are chosen before the first call, so a hook that re-parents the collider does
  // not change who hears this event.
  std::array<Ref<GameObject>, 2> receivers{Ref<GameObject>(&self.gameObject()), Ref<GameObject>()};
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
    receivers[1] = Ref<GameObject>(&body->gameObject());
  // Taken out while in use, so that the list stays whole whatever the hooks do.
  std::vector<Ref<Component>> components;
  components.swap(components_);
  for (const Ref<GameObject>& objectRef : receivers) {
    GameObject* object = objectRef.get();
    if (!object) continue;
    components.clear();
    // Walks a copy, because a hook may add or remove components; those added to this object during
    // the walk miss this event.
    for (const auto& c : object->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components)
      if (Component* c = ref.get(); c && c->isActiveAndEnabled()) call(*c);
  }
  components.clear();
  components_.swap(components);
}

void ContactDispatcher::deliverSide(const ContactEvent& e, bool fromA) {
  Collider* self = fromA ? e.a.get() : e.b.get();
  Collider* other = fromA ? e.b.get() : e.a.get();
  // Checked per side, since side a's hooks may have freed a collider before side b's turn.
  if (!self || !other) return;
  switch (e.kind) {
    case ContactEvent::Kind::CollisionEnter: {
      Collision& c = collision_;
      c.collider = other;
      c.rigidbody = other->attachedRigidbody();
      c.gameObject = &other->gameObject();
      c.relativeVelocity = fromA ? e.relativeVelocity : -e.relativeVelocity;
      c.contacts.assign(e.contacts.begin(), e.contacts.end());
      // Points are recorded from a, so b gets them mirrored: normal (0, 1, 0) becomes (0, -1, 0)
      // and the colliders trade places.
      if (!fromA)
        for (ContactPoint& p : c.contacts) {
          p.normal = -p.normal;
          std::swap(p.thisCollider, p.otherCollider);
        }
      callComponents(*self, [&](Component& component) {
        if (c.collider) component.onCollisionEnter(c);
      });
      break;
    }
    case ContactEvent::Kind::TriggerEnter:
      callComponents(*self, [&](Component& c) {
        if (Collider* o = fromA ? e.b.get() : e.a.get()) c.onTriggerEnter(*o);
      });
      break;
    case ContactEvent::Kind::TriggerExit:
      callComponents(*self, [&](Component& c) {
        if (Collider* o = fromA ? e.b.get() : e.a.get()) c.onTriggerExit(*o);
      });
      break;
  }
}

void ContactDispatcher::deliver(std::span<const ContactEvent> events) {
  for (const ContactEvent& e : events) {
    deliverSide(e, true);
    deliverSide(e, false);
  }
}

}  // namespace sh
