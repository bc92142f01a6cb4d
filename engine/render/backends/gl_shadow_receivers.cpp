#include "engine/render/backends/gl_shadow_receivers.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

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
  for (int k = 0; k < 3; ++k) {
    axis_[k] = glm::vec2(lookup[k][0], lookup[k][1]);
    const float len = glm::length(axis_[k]);
    across_[k] = len > 1e-9f ? glm::vec2(-axis_[k].y, axis_[k].x) / len : glm::vec2(0.0f);
  }
}

GlShadowReceivers::Shape GlShadowReceivers::shape(const Bounds& b) const {
  const glm::vec2 c(lookup_ * glm::vec4(b.center, 1.0f));
  Shape s;
  glm::vec2 half(0.0f);
  for (int j = 0; j < 3; ++j) half += glm::abs(axis_[j]) * b.extents[j];
  s.rect = {c - half, c + half};
  for (int k = 0; k < 3; ++k) {
    s.centre[k] = glm::dot(across_[k], c);
    for (int j = 0; j < 3; ++j) s.reach[k] += std::abs(glm::dot(across_[k], axis_[j])) * b.extents[j];
  }
  return s;
}

// Two such shapes meet unless a line along one of their sides parts them.
bool GlShadowReceivers::overlap(const Shape& a, const Shape& b) {
  if (a.rect.x >= b.rect.z || b.rect.x >= a.rect.z || a.rect.y >= b.rect.w || b.rect.y >= a.rect.w)
    return false;
  for (int k = 0; k < 3; ++k)
    if (std::abs(a.centre[k] - b.centre[k]) >= a.reach[k] + b.reach[k] && a.reach[k] + b.reach[k] > 0.0f)
      return false;
  return true;
}

// A shape slanting past a corner of the map can have its rectangle on it and still miss it.
bool GlShadowReceivers::onMap(const Shape& s) const {
  if (s.rect.x >= 1.0f || s.rect.z <= 0.0f || s.rect.y >= 1.0f || s.rect.w <= 0.0f) return false;
  for (int k = 0; k < 3; ++k) {
    const float a = across_[k].x, b = across_[k].y;
    if (a == 0.0f && b == 0.0f) continue;
    const float lo = std::min(0.0f, a) + std::min(0.0f, b), hi = std::max(0.0f, a) + std::max(0.0f, b);
    if (s.centre[k] + s.reach[k] <= lo || s.centre[k] - s.reach[k] >= hi) return false;
  }
  return true;
}

void GlShadowReceivers::addCaster(const Bounds& world) {
  Bounds padded = world;
  padded.expand(2.0f * kPadMetres);
  Shape s = shape(padded);
  const float pad = kPadTexels / static_cast<float>(GlShadowMap::kSize);
  s.reach += glm::vec3(pad);
  // Only what falls on the map darkens anything: past its edges the lookup reads "lit".
  s.rect = {std::max(s.rect.x - pad, 0.0f), std::max(s.rect.y - pad, 0.0f), std::min(s.rect.z + pad, 1.0f),
            std::min(s.rect.w + pad, 1.0f)};
  if (s.rect.x >= s.rect.z || s.rect.y >= s.rect.w) return;
  if (!onMap(s)) return;
  casters_.push_back(s);
}

const std::vector<GlShadowReceivers::Part>& GlShadowReceivers::split(const std::vector<MeshChunk>& chunks,
                                                                     const glm::mat4& model,
                                                                     const glm::mat4& viewProjection) {
  parts_.clear();
  screen_.clear();
  for (const MeshChunk& chunk : chunks) {
    const Bounds world = chunk.bounds.transformed(model);
    const Shape s = shape(world);
    const bool shadowed = onMap(s) && std::any_of(casters_.begin(), casters_.end(),
                                                  [&s](const Shape& c) { return overlap(s, c); });
    const float seen = onScreen(world, viewProjection);
    if (!parts_.empty() && parts_.back().shadowed == shadowed) {
      parts_.back().indexCount = chunk.indexStart + chunk.indexCount - parts_.back().indexStart;
      screen_.back() += seen;
    } else {
      parts_.push_back({chunk.indexStart, chunk.indexCount, shadowed});
      screen_.push_back(seen);
    }
  }
  // Shadowing more changes no pixel, only the cost: a draw call costs about as much as the tap
  // over a small patch of the screen.
  while (parts_.size() > 1) {
    size_t pick = parts_.size();
    for (size_t i = 0; i < parts_.size(); ++i)
      if (!parts_[i].shadowed && (pick == parts_.size() || screen_[i] < screen_[pick])) pick = i;
    if (pick == parts_.size() || (parts_.size() <= kMaxParts && screen_[pick] >= kMinLitShare)) break;
    // Into the shadowed neighbours on either side.
    size_t from = pick, to = pick + 1;
    if (pick > 0) --from;
    if (pick + 1 < parts_.size()) ++to;
    Part& joined = parts_[from];
    joined.indexCount = parts_[to - 1].indexStart + parts_[to - 1].indexCount - joined.indexStart;
    joined.shadowed = true;
    for (size_t i = from + 1; i < to; ++i) screen_[from] += screen_[i];
    parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(from + 1),
                 parts_.begin() + static_cast<std::ptrdiff_t>(to));
    screen_.erase(screen_.begin() + static_cast<std::ptrdiff_t>(from + 1),
                  screen_.begin() + static_cast<std::ptrdiff_t>(to));
  }
  return parts_;
}

// The share of the screen the box's outline covers; all of it when the box reaches behind the eye.
float GlShadowReceivers::onScreen(const Bounds& world, const glm::mat4& viewProjection) {
  glm::vec2 lo(1.0f), hi(-1.0f);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                         (corner & 4) ? 1.0f : -1.0f);
    const glm::vec4 clip = viewProjection * glm::vec4(world.center + sign * world.extents, 1.0f);
    if (clip.w <= 1e-4f) return 1.0f;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    lo = glm::min(lo, ndc);
    hi = glm::max(hi, ndc);
  }
  const glm::vec2 size =
      glm::max(glm::min(hi, glm::vec2(1.0f)) - glm::max(lo, glm::vec2(-1.0f)), glm::vec2(0.0f));
  return size.x * size.y / 4.0f;
}

}  // namespace sh
