#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/collider_geometry.h"

namespace sh {

std::unique_ptr<btConvexShape> makeBulletShape(const ColliderGeometry& g);
/// Radius of the largest sphere about the shape's centre that fits inside it.
float inscribedRadius(const ColliderGeometry& g);

}  // namespace sh
