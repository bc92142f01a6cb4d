/*
 * Converts vectors, quaternions and poses between glm and Bullet, component by component, with no
 * change of axes or units.
 */
#pragma once
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/transform.h"

namespace sh {

inline btVector3 toBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline btQuaternion toBt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform toBt(const glm::quat& q, const glm::vec3& p) {
  return btTransform(toBt(q), toBt(p));
}

// btScalar is double in a double-precision Bullet build, hence the casts.
inline glm::vec3 toGlm(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
// glm's constructor takes w first, while btQuaternion takes it last.
inline glm::quat toGlm(const btQuaternion& q) {
  return glm::quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                   static_cast<float>(q.z()));
}

/// An object's world pose without its scale.
inline btTransform objectPose(const Transform& t) {
  return toBt(t.rotation(), t.position());
}

}  // namespace sh
