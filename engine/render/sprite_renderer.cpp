/*
 * Turns a sprite into a shared unit quad, a scaled model matrix and a material. prepare() fills in
 * all three from the public fields, so it has to run before drawMaterial() for a new colour or
 * texture to show. The four quads are shared by all sprite renderers, while each renderer owns its
 * material.
 */
#include "engine/render/sprite_renderer.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/mesh.h"

namespace sh {

namespace {

// Flipping swaps texture coordinates rather than mirroring the quad, which would turn it away.
const Mesh& spriteQuad(bool flipX, bool flipY) {
  static const auto quads = [] {
    std::array<std::shared_ptr<Mesh>, 4> q;
    for (int i = 0; i < 4; ++i) {
      q[i] = Mesh::quad(1.0f, 1.0f);
      for (glm::vec2& uv : q[i]->uvs) {
        if (i & 1) uv.x = 1.0f - uv.x;
        if (i & 2) uv.y = 1.0f - uv.y;
      }
    }
    return q;
  }();
  // Bit 0 is flipX and bit 1 is flipY, as in the loop above, so both together pick quad 3.
  return *quads[(flipX ? 1 : 0) | (flipY ? 2 : 0)];
}

}  // namespace

glm::vec2 SpriteRenderer::size() const {
  const Texture* t = sprite ? sprite->texture.get() : nullptr;
  // A 200 x 100 texture at 100 pixels per unit gives 2 x 1; the fallback also keeps the division
  // below away from zero.
  if (!t || t->width <= 0 || t->height <= 0 || pixelsPerUnit <= 0.0f) return {1.0f, 1.0f};
  return glm::vec2(static_cast<float>(t->width), static_cast<float>(t->height)) / pixelsPerUnit;
}

Bounds SpriteRenderer::bounds() const {
  return Bounds{glm::vec3(0.0f), glm::vec3(size() * 0.5f, 0.0f)}.transformed(
      transform().localToWorldMatrix());
}

bool SpriteRenderer::prepare(const Camera&, RenderItem& out) {
  if (!sprite) return false;
  spriteMaterial_.renderMode = RenderMode::Transparent;
  spriteMaterial_.setColor(color);
  spriteMaterial_.setMainTexture(sprite->texture);
  out.mesh = &spriteQuad(flipX, flipY);
  out.model = glm::scale(transform().localToWorldMatrix(), glm::vec3(size(), 1.0f));
  out.skin = {};
  return true;
}

const Material* SpriteRenderer::drawMaterial(int slot) const {
  return slot == 0 ? &spriteMaterial_ : nullptr;
}

}  // namespace sh
