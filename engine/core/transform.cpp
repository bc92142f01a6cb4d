/*
 * Turns local pose channels into world poses and back, computing on demand and marking cached
 * results in valid_. A read climbs towards the root: a cached world getter asks the parent's
 * getter and combines the answer with its own channel. A write runs the other way, clearing bits
 * down through the children. World setters convert into the parent's space and store a local
 * channel, so nothing but the local channels holds the pose itself.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cassert>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"

namespace sh {
namespace {
std::uint64_t gHierarchyVersion = 0;
}  // namespace

Transform* Transform::parent() const {
  return parent_ ? &parent_->transform() : nullptr;
}

Transform& Transform::child(int index) const {
  assert(index >= 0 && index < childCount() && "child index out of range");
  return children_[static_cast<size_t>(index)]->transform();
}

Transform* Transform::find(std::string_view name) const {
  for (GameObject* c : children_)
    if (c->name == name) return &c->transform();
  return nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent()) t = t->parent();
  return *t;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  GameObject* np = newParent ? &newParent->gameObject() : nullptr;
  if (np == parent_) return;
  for (GameObject* p = np; p; p = p->transform().parent_)
    assert(p != owner_ && "an object cannot become its own ancestor");
  // The world pose is read before attachTo, because afterwards these getters would answer for the
  // new parent.
  glm::vec3 pos = position();
  glm::quat rot = rotation();
  glm::vec3 scale = lossyScale();
  attachTo(np);
  if (worldPositionStays) {
    setPosition(pos);
    setRotation(rot);
    // Scale is divided per axis: a world scale of 6 under a parent at 2 becomes a local 3. A zero
    // parent axis cannot be divided by, so the old world value is stored there instead.
    glm::vec3 ps = parent_ ? parent_->transform().lossyScale() : glm::vec3(1.0f);
    localScale = glm::vec3{ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                           ps.z != 0 ? scale.z / ps.z : scale.z};
  }
}

void Transform::attachTo(GameObject* np) {
  if (parent_) {
    auto& siblings = parent_->transform().children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_), siblings.end());
  }
  parent_ = np;
  if (parent_) {
    auto& siblings = parent_->transform().children_;
    if (siblings.capacity() == 0) siblings.reserve(4);  // most parents have a few children
    siblings.push_back(owner_);
  }
  ++gHierarchyVersion;
  // The parent link is already the new one here, so poses worked out from now on use the new
  // ancestors.
  worldChanged();
  owner_->refreshActiveInHierarchy();
}

std::uint64_t Transform::hierarchyVersion() {
  return gHierarchyVersion;
}

void Transform::localChanged() {
  // The local matrix depends on this object's channels alone, so its bit is cleared here and not
  // in worldChanged, which also runs when an ancestor moves.
  valid_ &= static_cast<std::uint8_t>(~kLocal);
  worldChanged();
}

void Transform::worldChanged() {
  if (!(valid_ & kWorldDependent)) return;
  valid_ &= static_cast<std::uint8_t>(~kWorldDependent);
  for (GameObject* c : children_) c->transform().worldChanged();
}

const glm::mat4& Transform::cachedLocal() const {
  if (!(valid_ & kLocal)) {
    // Applied to a point, this product scales first, then rotates, then moves; another order would
    // let scale or rotation distort localPosition.
    local_ = glm::translate(glm::mat4(1.0f), localPosition.get()) * glm::toMat4(localRotation.get()) *
             glm::scale(glm::mat4(1.0f), localScale.get());
    valid_ |= kLocal;
  }
  return local_;
}

const glm::mat4& Transform::cachedWorld() const {
  if (!(valid_ & kWorld)) {
    world_ = parent_ ? parent_->transform().cachedWorld() * cachedLocal() : cachedLocal();
    valid_ |= kWorld;
  }
  return world_;
}

const glm::mat4& Transform::cachedWorldInverse() const {
  if (!(valid_ & kWorldInverse)) {
    worldInverse_ = glm::inverse(cachedWorld());
    valid_ |= kWorldInverse;
  }
  return worldInverse_;
}

glm::mat4 Transform::localMatrix() const {
  return cachedLocal();
}

glm::mat4 Transform::localToWorldMatrix() const {
  return cachedWorld();
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return cachedWorldInverse();
}

glm::vec3 Transform::position() const {
  // The parent's matrix is enough, as an object's own rotation and scale do not move its origin.
  return parent_ ? glm::vec3(parent_->transform().cachedWorld() * glm::vec4(localPosition.get(), 1.0f))
                 : localPosition.get();
}

void Transform::setPosition(const glm::vec3& world) {
  localPosition =
      parent_ ? glm::vec3(parent_->transform().cachedWorldInverse() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
  if (!(valid_ & kRotation)) {
    rotation_ = parent_ ? parent_->transform().rotation() * localRotation.get() : localRotation.get();
    valid_ |= kRotation;
  }
  return rotation_;
}

void Transform::setRotation(const glm::quat& world) {
  // Solves parent * local = world for local. The inverse has to stand on the left, as quaternion
  // products do not commute.
  localRotation = parent_ ? glm::inverse(parent_->transform().rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
  if (!(valid_ & kScale)) {
    // A per-axis product that leaves rotation out: a parent at (2, 1, 1) and a child at (1, 3, 1)
    // give (2, 3, 1), however the child is turned.
    scale_ = parent_ ? parent_->transform().lossyScale() * localScale.get() : localScale.get();
    valid_ |= kScale;
  }
  return scale_;
}

glm::vec3 Transform::eulerAngles() const {
  return glm::degrees(glm::eulerAngles(rotation()));
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
  setRotation(glm::quat(glm::radians(degrees)));
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
  localRotation = glm::quat(glm::radians(degrees));
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

void Transform::translate(const glm::vec3& world) {
  setPosition(position() + world);
}
void Transform::rotate(const glm::vec3& eulerDegrees) {
  localRotation = localRotation.get() * glm::quat(glm::radians(eulerDegrees));
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  glm::vec3 dir = worldTarget - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  // The 0.999 limit is about 2.6 degrees from parallel. Looking straight up with the default up
  // gives a dot of 1; dir.y then fails its own test as well, and +z is taken.
  glm::vec3 up = worldUp;
  // An up along the line of sight has no meaning; take an axis that is not.
  if (glm::length(up) < 1e-6f || std::abs(glm::dot(dir, glm::normalize(up))) > 0.999f)
    up = std::abs(dir.y) < 0.999f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  // quatLookAtLH points +z along dir, the engine's forward.
  setRotation(glm::quatLookAtLH(dir, up));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  return glm::vec3(cachedWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(cachedWorldInverse() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
  // Rotation alone, so position and scale have no effect on the result.
  return rotation() * local;
}

}  // namespace sh
