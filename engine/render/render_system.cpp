/*
 * Turns the world's live cameras, lights and renderers into an ordered stream of backend calls. A
 * frame first lets the posers set drawing poses, then collects the live components, then culls,
 * queues, sorts and submits per camera, and at last has the poses restored. The collected lists
 * hold raw pointers and are refilled on each render; the queue is refilled for each camera.
 */
#include "engine/render/render_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace sh {

namespace {

// The range test comes first because a shift by a negative or too large count is undefined. Layer
// 3 passes when bit 3 of the mask is set.
bool onLayer(const Camera& camera, const GameObject& o) {
  return o.layer >= 0 && o.layer < 32 && ((camera.cullingMask >> o.layer) & 1u) != 0;
}

// The registry's live entries; it is read by index because an entry may add renderers as it runs.
template <class T, class F>
void forEachLive(const World& world, F&& f) {
  const ComponentList& list = world.componentsOfType<T>();
  for (size_t i = 0; i < list.size(); ++i)
    if (Component* c = list[i]; c && !c->gameObject().destroyRequested() && c->isActiveAndEnabled())
      f(*static_cast<T*>(c));
}

}  // namespace

RenderSystem::RenderSystem(World& world, RenderBackend& backend) : world_(&world), backend_(&backend) {}

void RenderSystem::animate(float dt) {
  forEachLive<Renderer>(*world_, [dt](Renderer& r) { r.animate(dt); });
}

void RenderSystem::collect() {
  renderers_.clear();
  cameras_.clear();
  lights_.clear();
  forEachLive<Renderer>(*world_, [this](Renderer& r) { renderers_.push_back(&r); });
  forEachLive<Camera>(*world_, [this](Camera& c) { cameras_.push_back(&c); });
  forEachLive<Light>(*world_, [this](Light& l) { lights_.push_back(&l); });
  // Insertion sort: stable (equal depths keep creation order) and needs no scratch memory.
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
      std::swap(cameras_[j], cameras_[j - 1]);
}

void RenderSystem::render() {
  // The share of a fixed step elapsed since the last one: half a step gives 0.5.
  const float between = world_->time().sinceFixedStep / Time::kFixedDeltaTime;
  // Posing must come before collecting and drawing, since bounds, view and model matrices are all
  // read from transforms.
  for (DrawPoser* p : posers_) p->poseForDrawing(between);
  collect();
  stats_ = {};
  stats_.cameras = static_cast<int>(cameras_.size());
  backend_->beginFrame({world_->screen().width, world_->screen().height, lights_});
  for (Camera* camera : cameras_) drawCamera(*camera);
  backend_->endFrame();
  // Restored in reverse, so that where two posers touch the same transform, the first one's saved
  // pose is put back last.
  for (auto p = posers_.rbegin(); p != posers_.rend(); ++p) (*p)->restoreAfterDrawing();
}

void RenderSystem::drawCamera(Camera& camera) {
  CameraView view;
  view.camera = &camera;
  // The offset is applied after the view matrix, so it shifts the picture along the camera's own
  // axes; `view.position` stays unshifted.
  view.view = glm::translate(glm::mat4(1.0f), -camera.drawOffset) * camera.viewMatrix();
  view.projection = camera.projectionMatrix();
  view.position = camera.transform().position();
  view.clear = camera.clearFlags;
  view.clearColor = camera.backgroundColor;
  backend_->beginCamera(view);

  const Frustum frustum = Frustum::fromMatrix(view.projection * view.view);
  const glm::vec3 forward = camera.transform().forward();
  queue_.clear();
  uint32_t order = 0;
  for (Renderer* r : renderers_) {
    // Renderers on other layers count as neither visible nor culled.
    if (!onLayer(camera, r->gameObject())) continue;
    const Bounds b = r->bounds();
    if (!frustum.intersects(b) ||
        (r->hiddenFromWithin &&
         r->hiddenFromWithin->contains(r->transform().inverseTransformPoint(view.position)))) {
      ++stats_.culled;
      continue;
    }
    RenderItem item;
    if (!r->prepare(camera, item) || !item.mesh) continue;
    ++stats_.visible;
    const float depth = glm::dot(b.center - view.position, forward);
    // Around the eye: after everything else, the larger the later (the sky last).
    const float drawDepth = b.contains(view.position) ? kAroundEyeDepth + glm::length(b.extents) : depth;
    const int subMeshes = item.mesh->subMeshCount();
    // With 3 slots and 2 sub-meshes, slots 0, 1 and 2 draw sub-meshes 0, 1 and 1.
    for (int slot = 0; slot < r->drawSlotCount(); ++slot) {
      const Material* m = r->drawMaterial(slot);
      if (!m) continue;
      DrawCall call{item.mesh, std::min(slot, subMeshes - 1), m, item.model, item.skin, r, drawDepth};
      // The call may point into the renderer's own buffers (skin matrices, materials), so the
      // queue must be submitted before the next camera's prepare overwrites them.
      queue_.push_back({call, depth, order++, m->transparent()});
    }
  }
  // Opaque in the order found, then transparent from far to near.
  std::sort(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
    // `order` is unique within a camera, which makes the result fixed although std::sort is not
    // stable. Transparent draws at depths 5 and 9 go out as 9, then 5, after the opaque ones.
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.transparent && a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
  for (const Queued& q : queue_) backend_->drawMesh(q.call);
  stats_.drawCalls += static_cast<int>(queue_.size());
}

}  // namespace sh
