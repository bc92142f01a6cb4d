#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace sh {

class GameObject;

// Position, rotation and scale of an object relative to its parent, with world conversions.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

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

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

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
  GameObject* owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
};

}  // namespace sh
