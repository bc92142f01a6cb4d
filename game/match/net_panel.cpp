/*
 * Simulates one net side as a grid of nodes, each with an offset along `outward` and a speed.
 * makeMesh sizes the arrays and fills in the parts of the mesh that stay fixed, so it must run
 * first; strike and lateUpdate do nothing without a mesh. Each frame lateUpdate compares the ball
 * with its previous position, turns a fast approach into one strike, advances the springs through
 * step and has writeMesh move the vertices. Once the grid has settled, the springs and the mesh
 * are left alone until the next strike.
 */
#include "game/match/net_panel.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"

namespace sh {
namespace {

// Stiffness towards rest, pull between neighbours, damping: a bulge of a few tens of centimetres
// that is gone in about a second.
constexpr float kHold = 40.0f;
constexpr float kCoupling = 900.0f;
constexpr float kDamping = 5.0f;
constexpr float kMaxBulge = 0.45f;
constexpr float kMaxStep = 1.0f / 240.0f;

}  // namespace

std::shared_ptr<Mesh> NetPanel::makeMesh(int columns, int rows) {
  // At least two cells each way, so that one inner node exists: the border nodes are never moved.
  // index() depends on columns_, so this comes before any use of it.
  columns_ = std::max(columns, 2);
  rows_ = std::max(rows, 2);
  const size_t nodes = static_cast<size_t>((columns_ + 1) * (rows_ + 1));
  offset_.assign(nodes, 0.0f);
  speed_.assign(nodes, 0.0f);
  mesh_ = std::make_shared<Mesh>();
  mesh_->name = "NetCords";
  mesh_->vertices.resize(nodes);
  mesh_->normals.assign(nodes, glm::normalize(outward));
  mesh_->uvs.resize(nodes);
  for (int r = 0; r <= rows_; ++r)
    for (int c = 0; c <= columns_; ++c) {
      const float u = static_cast<float>(c) / columns_, v = static_cast<float>(r) / rows_;
      mesh_->uvs[index(c, r)] = {u * width / cell, v * height / cell};
    }
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      const auto a = static_cast<uint32_t>(index(c, r)), b = static_cast<uint32_t>(index(c + 1, r)),
                 d = static_cast<uint32_t>(index(c, r + 1)), e = static_cast<uint32_t>(index(c + 1, r + 1));
      mesh_->triangles.insert(mesh_->triangles.end(), {a, d, b, b, d, e});
    }
  writeMesh();
  return mesh_;
}

void NetPanel::writeMesh() {
  const glm::vec3 n = glm::normalize(outward);
  for (int r = 0; r <= rows_; ++r)
    for (int c = 0; c <= columns_; ++c) {
      const float u = static_cast<float>(c) / columns_ - 0.5f, v = static_cast<float>(r) / rows_ - 0.5f;
      mesh_->vertices[index(c, r)] = across * (u * width) + up * (v * height) + n * offset_[index(c, r)];
    }
  mesh_->recalculateBounds();
  // The bounds reach as far as a bulge may, so that culling never clips one.
  mesh_->bounds.encapsulate(mesh_->bounds.center + n * kMaxBulge);
  mesh_->markChanged();
}

void NetPanel::strike(float u, float v, float speed) {
  if (!mesh_) return;
  const float sigma = 0.35f;
  for (int r = 1; r < rows_; ++r)
    for (int c = 1; c < columns_; ++c) {
      const float du = (static_cast<float>(c) / columns_ - 0.5f) * width - u;
      const float dv = (static_cast<float>(r) / rows_ - 0.5f) * height - v;
      // Bell-shaped falloff: a node 0.35 m from the hit gets exp(-0.5), about 61% of the speed. It
      // is added, so a strike on a moving net builds on that motion.
      speed_[index(c, r)] += speed * std::exp(-(du * du + dv * dv) / (2.0f * sigma * sigma));
    }
  settled_ = false;
}

void NetPanel::step(float dt) {
  float largest = 0.0f;
  for (int r = 1; r < rows_; ++r)
    for (int c = 1; c < columns_; ++c) {
      const size_t i = index(c, r);
      const float pull = offset_[index(c - 1, r)] + offset_[index(c + 1, r)] + offset_[index(c, r - 1)] +
                         offset_[index(c, r + 1)] - 4.0f * offset_[i];
      // Speeds are all updated from the old offsets before any offset moves, so the result does
      // not depend on the order in which nodes are visited.
      speed_[i] += (kCoupling * pull / static_cast<float>(columns_ + rows_) - kHold * offset_[i] -
                    kDamping * speed_[i]) *
                   dt;
    }
  for (int r = 1; r < rows_; ++r)
    for (int c = 1; c < columns_; ++c) {
      const size_t i = index(c, r);
      offset_[i] = std::clamp(offset_[i] + speed_[i] * dt, -0.2f * kMaxBulge, kMaxBulge);
      largest = std::max({largest, std::abs(offset_[i]), std::abs(speed_[i])});
    }
  // The springs only approach rest, so tiny remainders are zeroed to let lateUpdate stop stepping.
  if (largest < 1e-4f) {
    std::fill(offset_.begin(), offset_.end(), 0.0f);
    std::fill(speed_.begin(), speed_.end(), 0.0f);
    settled_ = true;
  }
}

void NetPanel::lateUpdate() {
  if (!mesh_) return;
  const float dt = std::min(world().time().deltaTime, 1.0f / 20.0f);
  if (ball && dt > 0.0f) {
    const glm::vec3 p = transform().inverseTransformPoint(ball->transform().position());
    const glm::vec3 n = glm::normalize(outward);
    const float along = glm::dot(p, n);
    if (haveLastBall_) {
      const float closing = (along - glm::dot(lastBall_, n)) / dt;
      const float u = glm::dot(p, across), v = glm::dot(p, up);
      const bool over = std::abs(u) < width * 0.5f && std::abs(v) < height * 0.5f;
      // One strike per approach: with a radius of 0.11 it fires once the ball is past -0.31 along
      // `outward`, and is armed again only behind -0.71. Capping at 30 m/s limits the push to 4.5
      // m/s, even if the ball jumps.
      if (!struck_ && over && along > -(ballRadius + 0.2f) && closing > 1.0f) {
        strike(u, v, std::min(closing, 30.0f) * 0.15f);
        struck_ = true;
      }
      if (along < -(ballRadius + 0.6f)) struck_ = false;
    }
    lastBall_ = p;
    haveLastBall_ = true;
  }
  if (settled_ || dt <= 0.0f) return;
  // Short steps keep the stiff springs stable; a frame of 1/60 s is split into four.
  const int steps = static_cast<int>(std::ceil(dt / kMaxStep));
  for (int i = 0; i < steps; ++i) step(dt / static_cast<float>(steps));
  writeMesh();
}

}  // namespace sh
