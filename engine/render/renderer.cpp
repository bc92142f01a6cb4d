/*
 * Manages material slots as two parallel lists, the materials and a flag per slot telling whether
 * this renderer already has its own copy. Assigning clears the flag; reading through material or
 * materials goes through takeOwn, which copies once and sets it.
 */
#include "engine/render/renderer.h"

#include "engine/core/transform.h"

namespace sh {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return slots_.materials.empty() ? nullptr : slots_.materials.front();
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
  slots_.materials = std::move(materials);
  // Resized along with the materials, since takeOwn indexes both lists with the same slot.
  slots_.own.assign(slots_.materials.size(), false);
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
  if (slots_.materials.empty()) {
    slots_.materials.push_back(std::move(material));
    slots_.own.push_back(false);
  } else {
    slots_.materials.front() = std::move(material);
    slots_.own.front() = false;
  }
}

void Renderer::takeOwn(size_t slot) {
  // Later reads return the same copy, so earlier changes and pointers to it stay good until the
  // slot is reassigned.
  if (slots_.own[slot]) return;
  if (slots_.materials[slot]) slots_.materials[slot] = std::make_shared<Material>(*slots_.materials[slot]);
  slots_.own[slot] = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (size_t i = 0; i < slots_.materials.size(); ++i) takeOwn(i);
  return slots_.materials;
}

std::shared_ptr<Material> Renderer::material() {
  if (slots_.materials.empty()) return nullptr;
  takeOwn(0);
  return slots_.materials.front();
}

Bounds Renderer::bounds() const {
  return {transform().position(), glm::vec3(0.0f)};
}

const Material* Renderer::drawMaterial(int slot) const {
  return slot >= 0 && slot < materialCount() ? slots_.materials[static_cast<size_t>(slot)].get() : nullptr;
}

}  // namespace sh
