#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace sh {

// An OpenGL ES 3.0 context without a window or a display: EGL on Mesa's surfaceless platform (or
// the default display where that is missing), drawing into a pbuffer of a fixed size. The pbuffer
// is the context's default framebuffer, so the GL backends draw and read it as they do a window.
// Current on the thread that opened it.
class OffscreenGl {
 public:
  /// Null (with `why` set) when EGL, an ES 3 context or a pbuffer cannot be had. `samples` asks for
  /// a multisampled pbuffer and falls back to a plain one where the driver has none.
  static std::unique_ptr<OffscreenGl> open(int width, int height, std::string& why, int samples = 0);
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  glm::ivec2 size() const { return size_; }
  /// Makes the context current again (after another one was used on this thread).
  bool makeCurrent();
  /// Ends the frame as a window would and waits until the GPU has drawn it, so that a timer around a
  /// frame counts the drawing too.
  void finishFrame();
  /// A frame with nothing in it: the colour and depth cleared, as the scene's first step does.
  void clearFrame();

 private:
  OffscreenGl() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  glm::ivec2 size_{0};
};

}  // namespace sh
