#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/draw_poser.h"
#include "engine/core/system.h"
#include "engine/render/render_backend.h"

namespace sh {

class World;
class Camera;
class Light;
class Renderer;

struct RenderStats {
  int cameras = 0;
  /// Summed over cameras.
  int visible = 0;
  int culled = 0;
  int drawCalls = 0;
};

// Draws the world through a backend: in the animate step it advances trails and particle
// systems; in the render step it hands each camera's visible renderers to the backend. Made by
// the app (or a test) and registered with world.addSystem; it must outlive its registration.
//
// Per camera, a renderer is drawn when it is enabled on an active object whose layer the camera's
// culling mask takes and its bounds touch the camera's view. After warm-up a frame allocates no
// memory: the lists are kept between frames.
class RenderSystem : public System {
 public:
  RenderSystem(World& world, RenderBackend& backend);

  RenderBackend& backend() const { return *backend_; }
  void setBackend(RenderBackend& backend) { backend_ = &backend; }
  /// Of the last render step.
  const RenderStats& stats() const { return stats_; }
  /// Asked for drawing poses around every frame's drawing (in the order added); it must outlive
  /// its registration.
  void addDrawPoser(DrawPoser& poser) { posers_.push_back(&poser); }
  void removeDrawPoser(DrawPoser& poser) { std::erase(posers_, &poser); }
  /// The last drawn frame, as the backend can read it back.
  bool screenshot(Texture& out) { return backend_->readPixels(out); }

  void animate(float dt) override;
  void render() override;

 private:
  struct Queued {
    DrawCall call;
    float depth;
    uint32_t order;
    bool transparent;
  };
  void collect();
  void drawCamera(Camera& camera);

  World* world_;
  RenderBackend* backend_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<Queued> queue_;
  std::vector<DrawPoser*> posers_;
  RenderStats stats_;
};

}  // namespace sh
