#pragma once
#include <glm/vec3.hpp>

namespace sh {

class Camera;

// The choice between a renderer's mesh and a cheaper one while it is small on screen.
struct DetailLevel {
  /// Once cheaper for a camera, a renderer stays so until it spans this many times the switch, so
  /// that one bobbing about the switch does not flicker between its two meshes.
  static constexpr float kReturn = 1.15f;

  /// Whether `size` world units at `at` span fewer than `pixels` of `camera`'s view height, the way
  /// back held off by kReturn for the camera the last choice was made for. Remembers the choice.
  /// No size or no pixels: no switch, never cheaper.
  bool choose(const Camera& camera, const glm::vec3& at, float size, float pixels);
  bool cheaper() const { return cheaper_; }

 private:
  bool cheaper_ = false;
  /// The camera the last choice was for: the way back waits only for the one it was made in.
  const Camera* camera_ = nullptr;
};

}  // namespace sh
