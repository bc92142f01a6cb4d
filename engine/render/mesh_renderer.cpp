/*
 * Draws a mesh at its object's transform: bounds() gives the box for culling, and prepare() picks
 * the full or cheaper mesh for each camera.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"

namespace sh {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
  if (material) setMaterial(std::move(material));
}

Bounds MeshRenderer::bounds() const {
  if (!mesh) return Renderer::bounds();
  // The mesh's own box is carried to world space on each call, so moving the object needs no
  // update here.
  return mesh->bounds.transformed(transform().localToWorldMatrix());
}

bool MeshRenderer::prepare(const Camera& camera, RenderItem& out) {
  if (!mesh) return false;
  const Transform& t = transform();
  detail_.choose(camera, t.position(), lodMesh ? lodSize * t.lossyScale().y : 0.0f, lodPixels);
  out.mesh = detail_.cheaper() ? lodMesh.get() : mesh.get();
  out.model = t.localToWorldMatrix();
  out.skin = {};
  return true;
}

}  // namespace sh
