#pragma once

namespace sh {

// Moves objects for drawing only: the render system asks for the drawing poses right before it
// draws and has the real ones put back right after, so nothing else (game code, physics, traces)
// ever sees them.
class DrawPoser {
 public:
  virtual ~DrawPoser() = default;
  /// `betweenSteps`: how far the frame is from the last fixed step towards the next, 0..1.
  virtual void poseForDrawing(float betweenSteps) = 0;
  virtual void restoreAfterDrawing() = 0;
};

}  // namespace sh
