#pragma once

namespace sh {

// Frame clock. `deltaTime` is the frame time (capped at 1/3 s) scaled by `timeScale`.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;

  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;  // scaled, since start
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  /// Scaled time banked towards the next fixed step after this frame's steps, 0..kFixedDeltaTime.
  float sinceFixedStep = 0.0f;
  double realtimeSinceStartup = 0.0;
  long long frameCount = 0;
  float timeScale = 1.0f;
  int targetFrameRate = -1;  // -1: as fast as the platform allows
  bool inFixedStep = false;
  /// During a fixed step: this frame's steps still to run, this one included (1 on its last).
  int fixedStepsLeft = 0;
};

}  // namespace sh
