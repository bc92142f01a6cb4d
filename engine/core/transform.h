#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/core/pose_field.h"

namespace sh {

class GameObject;

// Position, rotation and scale of an object relative to its parent, with world conversions.
//
// World poses are cached: each is worked out once from the parent's cached pose and kept until a
// local channel or the parent of this object or of an ancestor changes, which drops the caches of
// the whole subtree below it.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  GameObject* parentObject() const { return parent_; }
  Transform* parent() const;
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const;
  /// Direct child by name, or nullptr.
  Transform* find(std::string_view name) const;
  /// Keeps the world pose by default, like re-parenting in an editor.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  /// Grows whenever any object anywhere changes parent, so that layouts can tell when to look again.
  static std::uint64_t hierarchyVersion();

  PoseField<glm::vec3> localPosition{*this, glm::vec3(0.0f)};
  PoseField<glm::quat> localRotation{*this, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
  PoseField<glm::vec3> localScale{*this, glm::vec3(1.0f)};

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  glm::vec3 position() const;
  void setPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void setRotation(const glm::quat& world);
  glm::vec3 lossyScale() const;
  glm::vec3 eulerAngles() const;  // degrees
  void setEulerAngles(const glm::vec3& degrees);
  void setLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const;  // +z
  glm::vec3 right() const;    // +x
  glm::vec3 up() const;       // +y
  void translate(const glm::vec3& world);
  void rotate(const glm::vec3& eulerDegrees);  // about local axes
  void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});
  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 transformDirection(const glm::vec3& local) const;

 private:
  friend class GameObject;
  friend class World;
  template <class T>
  friend class PoseField;

  enum Cached : std::uint8_t {
    kLocal = 1,
    kWorld = 2,
    kWorldInverse = 4,
    kRotation = 8,
    kScale = 16,
    kWorldDependent = kWorld | kWorldInverse | kRotation | kScale,
  };
  void localChanged();
  /// Drops the world caches here and below. A node whose world caches are all gone has none left
  /// below it either (a cache is only filled after its parent's), so the walk stops there.
  void worldChanged();
  void attachTo(GameObject* parent);
  const glm::mat4& cachedLocal() const;
  const glm::mat4& cachedWorld() const;
  const glm::mat4& cachedWorldInverse() const;

  GameObject* owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  mutable std::uint8_t valid_ = 0;
  mutable glm::mat4 local_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 worldInverse_{1.0f};
  mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 scale_{1.0f};
};

template <class T>
void PoseField<T>::notifyOwner() {
  owner_->localChanged();
}

}  // namespace sh
