#include "engine/render/backends/gl_shadow_receivers.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>

#include "engine/render/backends/gl_shadow_map.h"

namespace sh {
namespace {

// The filtered tap reads the texels around it, and a figure's box is only near its flesh.
constexpr float kPadTexels = 2.0f;
constexpr float kPadMetres = 0.25f;

}  // namespace

void GlShadowReceivers::begin(const glm::mat4& lookup) {
  lookup_ = lookup;
  casters_.clear();
}

void GlShadowReceivers::addCaster(const Bounds& world) {
  Bounds padded = world;
  padded.expand(2.0f * kPadMetres);
  glm::vec4 f = footprint(padded);
  const float pad = kPadTexels / static_cast<float>(GlShadowMap::kSize);
  f += glm::vec4(-pad, -pad, pad, pad);
  // Off the map it casts nothing the map holds.
  if (f.z <= 0.0f || f.w <= 0.0f || f.x >= 1.0f || f.y >= 1.0f) return;
  casters_.push_back(f);
}

glm::vec4 GlShadowReceivers::footprint(const Bounds& b) const {
  // The map's projection is orthographic: the box's corners span centre ± the absolute linear part
  // applied to its half-size.
  const glm::vec4 c = lookup_ * glm::vec4(b.center, 1.0f);
  const glm::mat3 m(lookup_);
  glm::vec2 reach(0.0f);
  for (int axis = 0; axis < 2; ++axis)
    reach[axis] = std::abs(m[0][axis]) * b.extents.x + std::abs(m[1][axis]) * b.extents.y +
                  std::abs(m[2][axis]) * b.extents.z;
  return {c.x - reach.x, c.y - reach.y, c.x + reach.x, c.y + reach.y};
}

const std::vector<GlShadowReceivers::Part>& GlShadowReceivers::split(const std::vector<MeshChunk>& chunks,
                                                                     const glm::mat4& model) {
  parts_.clear();
  for (const MeshChunk& chunk : chunks) {
    const glm::vec4 f = footprint(chunk.bounds.transformed(model));
    const bool shadowed = std::any_of(casters_.begin(), casters_.end(), [&f](const glm::vec4& c) {
      return f.x < c.z && c.x < f.z && f.y < c.w && c.y < f.w;
    });
    if (!parts_.empty() && parts_.back().shadowed == shadowed &&
        parts_.back().indexStart + parts_.back().indexCount == chunk.indexStart) {
      parts_.back().indexCount += chunk.indexCount;
    } else {
      parts_.push_back({chunk.indexStart, chunk.indexCount, shadowed});
    }
  }
  // Each run is a draw call: the shortest lit gaps between shadowed runs take the tap as well
  // (shadowing more changes no pixel, only the cost).
  auto shadowedRuns = [this] {
    return std::count_if(parts_.begin(), parts_.end(), [](const Part& p) { return p.shadowed; });
  };
  while (shadowedRuns() > kMaxShadowedRuns) {
    size_t best = 0;
    for (size_t i = 1; i + 1 < parts_.size(); ++i)
      if (!parts_[i].shadowed && (best == 0 || parts_[i].indexCount < parts_[best].indexCount)) best = i;
    Part& before = parts_[best - 1];
    before.indexCount += parts_[best].indexCount + parts_[best + 1].indexCount;
    parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(best),
                 parts_.begin() + static_cast<std::ptrdiff_t>(best) + 2);
  }
  return parts_;
}

}  // namespace sh
