#include "engine/physics/contact_dispatch.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace sh {
namespace {

std::vector<Ref<GameObject>> receivers(Collider& self) {
  std::vector<Ref<GameObject>> out{Ref<GameObject>(&self.gameObject())};
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
    out.emplace_back(&body->gameObject());
  return out;
}

template <class F>
void callComponents(Collider& self, F&& call) {
  for (const Ref<GameObject>& objectRef : receivers(self)) {
    GameObject* object = objectRef.get();
    if (!object) continue;
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components)
      if (Component* c = ref.get(); c && c->isActiveAndEnabled()) call(*c);
  }
}

Collision seenFrom(const ContactEvent& e, bool fromA) {
  Collider& other = fromA ? *e.b : *e.a;
  Collision c;
  c.collider = &other;
  c.rigidbody = other.attachedRigidbody();
  c.gameObject = &other.gameObject();
  c.relativeVelocity = fromA ? e.relativeVelocity : -e.relativeVelocity;
  c.contacts = e.contacts;
  if (!fromA)
    for (ContactPoint& p : c.contacts) {
      p.normal = -p.normal;
      std::swap(p.thisCollider, p.otherCollider);
    }
  return c;
}

void deliverSide(const ContactEvent& e, bool fromA) {
  Collider* self = fromA ? e.a.get() : e.b.get();
  Collider* other = fromA ? e.b.get() : e.a.get();
  if (!self || !other) return;
  switch (e.kind) {
    case ContactEvent::Kind::CollisionEnter: {
      const Collision collision = seenFrom(e, fromA);
      callComponents(*self, [&](Component& c) {
        if (collision.collider) c.onCollisionEnter(collision);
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

}  // namespace

void deliverContactEvents(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& e : events) {
    deliverSide(e, true);
    deliverSide(e, false);
  }
}

}  // namespace sh
