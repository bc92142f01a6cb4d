#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace sh {

// Emits particles from its object's position into a cone around its +z, simulates them in game
// time and draws them as camera-facing quads with material slot 0.
//
// It draws with its own random generator, so that effects never shift the game's shared
// sequence of random draws.
class ParticleSystem : public Renderer {
 public:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
    glm::vec4 color;
  };

  /// Length of one emission cycle, seconds.
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  /// Particles per second while emitting.
  float emissionRate = 10.0f;
  /// Emitted at once at the start of each cycle.
  int burstCount = 0;
  int maxParticles = 1000;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  glm::vec4 startColor{1.0f};
  /// Half-angle of the emission cone, degrees.
  float coneAngle = 25.0f;
  /// 1 gives the earth's gravity.
  float gravityModifier = 0.0f;

  /// Starts a new cycle; does nothing while already playing.
  void play();
  /// Ends emission; the particles already out live on unless `clearParticles`.
  void stop(bool clearParticles = false);
  void clear() { particles_.clear(); }
  /// Emits `count` particles now, playing or not.
  void emit(int count);
  /// From play() until stop(), or until a cycle without `loop` has ended and its particles died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  /// Playing or still showing particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  /// Seconds into the current cycle.
  float cycleTime() const { return time_; }

  /// Advances `dt` seconds of game time.
  void simulate(float dt);

  void onEnable() override;
  void onDisable() override { stop(true); }
  void animate(float dt) override { simulate(dt); }
  Bounds bounds() const override;
  bool prepare(const Camera& camera, RenderItem& out) override;

 private:
  float random01();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  uint32_t rng_ = 0x9e3779b9u;
  Mesh quads_;
};

}  // namespace sh
