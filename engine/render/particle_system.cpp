/*
 * Keeps a flat list of live particles and turns it into one mesh of quads. simulate first ages and
 * moves what exists, then runs the emission clock, so a particle emitted in a step starts at age
 * zero and first moves in the next. play resets that clock; after stop, simulate still ages
 * whatever is left. prepare rebuilds the mesh from the list for the camera it is given.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace sh {

namespace {
constexpr float kGravity = 9.81f;
}

float ParticleSystem::random01() {
  // xorshift32: small, fast and only ever used for looks.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The upper 24 bits fit a float exactly, so the result is at least 0 and always below 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  emitDebt_ = 0.0f;
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
  emit(burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
  playing_ = false;
  emitting_ = false;
  if (clearParticles) clear();
}

void ParticleSystem::emit(int count) {
  const glm::vec3 origin = transform().position();
  const glm::quat rotation = transform().rotation();
  // At 45 degrees the spread is 1, as wide as the cap is far; the clamp stops short of 90, where
  // the tangent grows without limit.
  const float spread = std::tan(glm::radians(std::clamp(coneAngle, 0.0f, 89.0f)));
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    // A uniform point on the cone's cap, turned into a direction around +z.
    const float r = std::sqrt(random01()) * spread, a = random01() * glm::two_pi<float>();
    const glm::vec3 local = glm::normalize(glm::vec3(r * std::cos(a), r * std::sin(a), 1.0f));
    particles_.push_back({origin, rotation * local * startSpeed, 0.0f, startLifetime, startSize, startColor});
  }
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  const glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is still aged in this
      // step. List order is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_) return;
  float left = dt;
  while (emitting_ && left > 0.0f) {
    // Emit up to the end of the cycle, then start the next one or finish.
    const float step = std::min(left, std::max(duration - time_, 0.0f));
    emitDebt_ += emissionRate * step;
    // The fraction carries over: at 10 per second and steps of 0.16 s the debt reaches 1.6, emits
    // 1 and keeps 0.6, then reaches 2.2 and emits 2.
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    emit(n);
    time_ += step;
    left -= step;
    if (time_ < duration) break;
    // With duration 5, time 4.9 and dt 0.3, 0.1 s ends this cycle and 0.2 s runs in the next. A
    // zero duration has to finish here, as its steps would never use up the time left.
    if (loop && duration > 0.0f) {
      time_ = 0.0f;
      emit(burstCount);
    } else {
      emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Renderer::bounds();
  Bounds b{particles_.front().position, glm::vec3(0.0f)};
  float biggest = 0.0f;
  for (const Particle& p : particles_) {
    b.encapsulate(p.position);
    biggest = std::max(biggest, p.size);
  }
  b.extents += glm::vec3(biggest * 0.5f);
  return b;
}

bool ParticleSystem::prepare(const Camera& camera, RenderItem& out) {
  if (particles_.empty()) return false;
  // World-space quads facing the camera, rebuilt per camera into the same buffers.
  const glm::vec3 right = camera.transform().right(), up = camera.transform().up();
  const glm::vec3 normal = -camera.transform().forward();
  quads_.vertices.clear();
  quads_.normals.clear();
  quads_.uvs.clear();
  quads_.colors.clear();
  quads_.triangles.clear();
  for (const Particle& p : particles_) {
    const float h = p.size * 0.5f;
    const uint32_t base = static_cast<uint32_t>(quads_.vertices.size());
    quads_.vertices.push_back(p.position + (-right - up) * h);
    quads_.vertices.push_back(p.position + (-right + up) * h);
    quads_.vertices.push_back(p.position + (right + up) * h);
    quads_.vertices.push_back(p.position + (right - up) * h);
    for (int i = 0; i < 4; ++i) {
      quads_.normals.push_back(normal);
      quads_.colors.push_back(p.color);
    }
    quads_.uvs.insert(quads_.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quads_.triangles.insert(quads_.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  quads_.bounds = bounds();
  quads_.markChanged();
  // Points into this component, so the item holds only until the next prepare call rewrites the
  // buffers.
  out.mesh = &quads_;
  out.model = glm::mat4(1.0f);
  out.skin = {};
  return true;
}

}  // namespace sh
