#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/assets.h"
#include "engine/render/renderer.h"

namespace sh {

// Draws a sprite on a quad in the object's xy plane, facing -z, centred on the object. The
// sprite's texture and `color` make the material; the renderer's material slots are not used.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  glm::vec4 color{1.0f};
  bool flipX = false;
  bool flipY = false;
  /// Texture pixels per metre; a sprite without a texture is one metre square.
  float pixelsPerUnit = 100.0f;

  /// Size of the quad in local units.
  glm::vec2 size() const;

  Bounds bounds() const override;
  bool prepare(const Camera& camera, RenderItem& out) override;
  int drawSlotCount() const override { return 1; }
  const Material* drawMaterial(int slot) const override;

 private:
  Material spriteMaterial_{"Sprite"};
};

}  // namespace sh
