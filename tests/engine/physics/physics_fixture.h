/*
 * Supplies the common ground of the physics tests: a component that writes down the callbacks it
 * gets, and a fixture that joins a PhysicsSystem to the world and builds balls, boxes and a floor.
 * Tests place objects, attach recorders, advance time and then read transforms, velocities and
 * recorded lists.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// Remembers the contact and trigger callbacks its object receives.
class ContactRecorder : public Component {
 public:
  std::vector<Collision> collisions;
  std::vector<Ref<Collider>> entered;
  std::vector<Ref<Collider>> exited;
  std::function<void(const Collision&)> whenCollides;
  std::function<void(Collider&)> whenEnters;

  void onCollisionEnter(const Collision& c) override {
    collisions.push_back(c);
    if (whenCollides) whenCollides(c);
  }
  void onTriggerEnter(Collider& other) override {
    // Stored before the hook runs, so a hook can tell from the list's size which call it is in.
    entered.emplace_back(&other);
    if (whenEnters) whenEnters(other);
  }
  void onTriggerExit(Collider& other) override { exited.emplace_back(&other); }
};

// A world with a PhysicsSystem, stepped one physics step at a time or through the headless loop.
class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest() { world.addSystem(physics); }
  // Members are destroyed before the base class, so the system has to leave the world while both
  // still exist.
  ~PhysicsTest() override { world.removeSystem(physics); }

  /// Frames of exactly one fixed step each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.frame(Time::kFixedDeltaTime);
  }

  Rigidbody& makeBall(const glm::vec3& at, float radius = 0.11f, float mass = 0.43f,
                      const std::string& name = "Ball") {
    GameObject& o = world.createObject(name);
    o.transform().localPosition = at;
    o.addComponent<SphereCollider>().radius = radius;
    Rigidbody& body = o.addComponent<Rigidbody>();
    body.setMass(mass);
    return body;
  }

  // No Rigidbody is added, so the box is static until a test gives it one.
  BoxCollider& makeBox(const glm::vec3& at, const glm::vec3& size, const std::string& name = "Box",
                       bool trigger = false) {
    GameObject& o = world.createObject(name);
    o.transform().localPosition = at;
    BoxCollider& box = o.addComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }

  // The centre at -0.5 and a height of 1 put the top at y = 0, so the centre of a ball at rest
  // lies one radius above zero.
  BoxCollider& makeFloor() { return makeBox({0, -0.5f, 0}, {20, 1, 20}, "Floor"); }

  static ContactRecorder& recorderOn(Component& c) { return c.gameObject().addComponent<ContactRecorder>(); }

  PhysicsSystem physics;
};

}  // namespace sh::test
