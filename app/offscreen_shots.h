#pragma once
#include <memory>
#include <string>
#include <vector>

namespace sh {

class OffscreenGl;
struct Texture;
class WindowRendering;
class World;

// Pictures of frames without a window: the frames to be kept are drawn through the same GL backend
// and UI painter as a window's, into an offscreen context made at the first of them (at the
// world's screen size) and kept for the rest. Every other frame draws nothing, so a headless run
// stays as fast as one without pictures.
class OffscreenShots {
 public:
  explicit OffscreenShots(World& world);
  ~OffscreenShots();
  OffscreenShots(const OffscreenShots&) = delete;
  OffscreenShots& operator=(const OffscreenShots&) = delete;

  /// Switches GL drawing on for the next frame; false (logged once) when there is no offscreen GL.
  bool begin();
  /// After the frame: reads it back and switches drawing off again; false when it was not drawn.
  bool capture(Texture& out);
  /// After the frame: saves it to each path as a PNG and switches drawing off again. False when
  /// any picture was not written (each is logged).
  bool finish(const std::vector<std::string>& paths);
  /// Whether an offscreen context can be had at all (it is then kept).
  bool available();

 private:
  World& world_;
  std::unique_ptr<OffscreenGl> gl_;
  std::unique_ptr<WindowRendering> drawing_;
  std::string why_;  // why there is no context, once it failed
};

}  // namespace sh
