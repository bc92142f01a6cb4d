#include "engine/picking/collider_pointer.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"

namespace sh {

void ColliderPointer::platformEvents() {
  const Input& input = world_.input();
  if (!input.pointerPressedOnScene()) return;
  PhysicsSystem* physics = world_.system<PhysicsSystem>();
  if (!physics) return;
  // The camera drawn last is looked through first, and each sees only the layers it draws: an aim
  // point drawn by an overlay camera is pressed through the net the main camera shows in front.
  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
  for (const Camera* camera : cameras) {
    const Ray ray = camera->screenPointToRay(input.pointerPosition());
    const auto hit =
        physics->raycast(ray.origin, ray.direction, camera->farClipPlane, true, camera->cullingMask);
    if (!hit || !hit->collider) continue;
    GameObject& object = hit->collider->gameObject();
    // By index: a handler may add components; destroys wait for the end of the frame.
    for (size_t i = 0; i < object.components().size(); ++i) {
      Component& c = *object.components()[i];
      if (c.isActiveAndEnabled()) c.onPointerDown();
    }
    return;
  }
}

}  // namespace sh
