/*
 * Turns a collider's geometry into a Bullet convex shape, raising tiny sizes to a small minimum,
 * and measures the sphere that fits inside it from the sizes as given.
 */
#include "engine/physics/backends/bullet_shapes.h"

#include <algorithm>

namespace sh {
namespace {
constexpr float kMinSize = 1e-4f;
// Bullet keeps a box's rounded margin inside its extents; thin boxes need a thinner one.
constexpr float kBoxMargin = 0.04f;
}  // namespace

std::unique_ptr<btConvexShape> makeBulletShape(const ColliderGeometry& g) {
  switch (g.shape) {
    case ColliderShape::Box: {
      const btVector3 half(std::max(g.halfExtents.x, kMinSize), std::max(g.halfExtents.y, kMinSize),
                           std::max(g.halfExtents.z, kMinSize));
      auto box = std::make_unique<btBoxShape>(half);
      // A smallest half extent of 0.01 gives a margin of 0.005; from 0.08 up it stays at 0.04.
      box->setMargin(std::min(kBoxMargin, 0.5f * static_cast<float>(half[half.minAxis()])));
      return box;
    }
    case ColliderShape::Sphere:
      return std::make_unique<btSphereShape>(std::max(g.radius, kMinSize));
    case ColliderShape::Capsule: {
      const float r = std::max(g.radius, kMinSize);
      // Height includes both round ends: 2.0 with radius 0.5 leaves a cylinder of 1.0, while 0.6
      // leaves 0, which is a plain sphere.
      const float cylinder = std::max(g.height - 2.0f * r, 0.0f);
      if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
  }
  return std::make_unique<btSphereShape>(kMinSize);
}

float inscribedRadius(const ColliderGeometry& g) {
  switch (g.shape) {
    case ColliderShape::Box:
      // Not raised to kMinSize: a flat box yields 0, which turns continuous detection off for its
      // body.
      return std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z});
    case ColliderShape::Sphere:
    case ColliderShape::Capsule:
      return g.radius;
  }
  return 0.0f;
}

}  // namespace sh
