#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/draw_poser.h"
#include "engine/core/system.h"
#include "engine/physics/raycast_hit.h"

namespace sh {

class BulletWorld;
class Collider;
class ContactDispatcher;
class ContactTracker;
class IgnoredPairs;
class Rigidbody;
class World;

// The physics world of one game World. Create it, register it with world.addSystem, and remove it
// from the world before it is destroyed (or let it outlive the world). Colliders and rigid bodies
// join it when they are enabled.
//
// Each fixed step: poses of kinematic bodies and of colliders moved by code or animation are taken
// from their transforms (a long frame's steps carry kinematic ones there in equal shares, along
// the waypoints an animation reported; a dynamic body whose transform was changed by code is moved
// there too),
// the simulation advances by exactly one step, dynamic bodies' poses go back to their transforms,
// and then contact and trigger callbacks run: onCollisionEnter when two colliders begin to touch,
// onTriggerEnter/onTriggerExit when a trigger begins or ends an overlap. Callbacks go to the
// components of both colliders' objects and of their bodies' objects. A pair needs a dynamic body to
// collide, and a body of any kind (kinematic too) on one side to report a trigger. Disabling a
// collider drops its contacts without exit callbacks.
//
// As a DrawPoser, it has dynamic bodies drawn between the poses of their last two steps, so motion
// is smooth at any frame rate; a body moved by code since its last step is drawn where it is.
class PhysicsSystem : public System, public DrawPoser {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  /// Metres per second squared; (0, -9.81, 0) to begin with.
  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& g);

  /// The pair stops colliding and reporting; it stays so while both colliders live.
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool isIgnoringCollision(const Collider& a, const Collider& b) const;

  /// The nearest collider along the ray within `maxDistance`; triggers only when asked for, and
  /// only colliders on objects whose layer has its bit set in `layerMask`. A ray that starts inside
  /// a collider does not hit that collider.
  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    bool includeTriggers = false, uint32_t layerMask = 0xffffffffu);

  /// Takes colliders' and bodies' poses, shapes and hierarchy from the scene now, rather than at
  /// the next step.
  void syncTransforms();

  void fixedStep(float dt) override;
  /// Kinematic bodies and their triggers keep the pose as a point of their way to the next step.
  void animationWaypoint() override;
  void objectDestroyed(GameObject& object) override;
  void poseForDrawing(float betweenSteps) override;
  void restoreAfterDrawing() override;

  /// Logs an error the first time a world without a PhysicsSystem is asked for one.
  static PhysicsSystem* of(World& world);

 private:
  friend class Collider;
  friend class Rigidbody;
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  /// The component is being freed: nothing about it may be read any more.
  void colliderFreed(Collider& c);
  void bodyFreed(Rigidbody& body);

  // A dynamic body's local pose before and after its last step.
  struct StepPoses {
    Rigidbody* body;
    GameObject* parent;
    glm::vec3 fromPosition, toPosition;
    glm::quat fromRotation, toRotation;
    bool posed = false;
  };
  void forgetPoses(const Rigidbody& body);

  std::vector<Rigidbody*> stepped_;
  std::vector<StepPoses> poses_;
  std::unique_ptr<IgnoredPairs> ignored_;
  std::unique_ptr<BulletWorld> world_;
  std::unique_ptr<ContactTracker> tracker_;
  std::unique_ptr<ContactDispatcher> dispatcher_;
  unsigned long long nextColliderId_ = 1;
};

}  // namespace sh
