#pragma once
#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"

namespace sh {

class Camera;
class Mesh;

// What a renderer hands the backend for one camera.
struct RenderItem {
  const Mesh* mesh = nullptr;
  glm::mat4 model{1.0f};
  /// Skinned meshes: per bone, bone-to-world × bind pose; the model matrix is then identity.
  std::span<const glm::mat4> skin;
};

// Base of everything the render system draws. Material slot i draws sub-mesh i (the last
// sub-mesh when there are more slots than sub-meshes); an empty slot draws nothing.
//
// Materials, shared and own: `setMaterials`/`setMaterial` assign materials that may be shared
// with other renderers; `sharedMaterials()` reads them as they are. The first time a slot is read
// through `materials()` or `material()`, the renderer swaps in its own copy, so that changes made
// through it touch this renderer only. A cloned renderer shares the original's materials until it
// takes copies of its own.
class Renderer : public Component {
 public:
  /// Opaque renderers darken the ground under the sun; big flat or far surfaces switch it off.
  bool castShadows = true;
  /// Whether shadows fall on it: off for what no caster can reach (far stands), which then skips
  /// the shadow lookup.
  bool receiveShadows = true;
  /// A box in the object's own space, walled in all round, from inside which this renderer cannot
  /// be seen (the sky below the stands' tops, say): with the eye in it, the renderer is not drawn
  /// at all, which spares the depth test over all of its hidden pixels.
  std::optional<Bounds> hiddenFromWithin;
  /// A backdrop (the sky, or the ground under an eye that stays above it): drawn before every other
  /// opaque draw and with no depth test or depth write, so its pixels cost no depth reads and
  /// writes and all else covers it. Backdrops are drawn far to near (those around the eye count as
  /// farthest), each over the ones beyond it. It must not overlap itself as seen from the eye (a
  /// convex shell, a plane), and nothing but another backdrop may lie beyond it.
  bool behindEverything = false;

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots_.materials; }
  /// Slot 0, or null.
  std::shared_ptr<Material> sharedMaterial() const;
  void setMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// Slot 0 (made when there is none).
  void setMaterial(std::shared_ptr<Material> material);
  /// This renderer's own copies of every slot.
  const std::vector<std::shared_ptr<Material>>& materials();
  /// This renderer's own copy of slot 0, or null when it has no slot.
  std::shared_ptr<Material> material();
  int materialCount() const { return static_cast<int>(slots_.materials.size()); }

  /// The world-space box the renderer draws into.
  virtual Bounds bounds() const;

  // Called by the render system.
  /// Once per frame, in the animate step, while active and enabled.
  virtual void animate(float /*dt*/) {}
  /// What to draw for `camera`; false when there is nothing.
  virtual bool prepare(const Camera& camera, RenderItem& out) = 0;
  virtual int drawSlotCount() const { return materialCount(); }
  virtual const Material* drawMaterial(int slot) const;

 private:
  // Copying gives shared slots: the copy makes its own materials when it is first asked for them.
  struct Slots {
    Slots() = default;
    Slots(const Slots& other) : materials(other.materials), own(other.materials.size(), false) {}
    Slots& operator=(const Slots& other) {
      materials = other.materials;
      own.assign(materials.size(), false);
      return *this;
    }
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<bool> own;
  };
  void takeOwn(size_t slot);

  Slots slots_;
};

}  // namespace sh
