#pragma once
// The GL entry points for the GL backends (render and UI) and the platform that makes their contexts.
// Desktop GL goes through epoxy; the browser build has WebGL 2, which is GL ES 3.0, and no epoxy.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string_view>

namespace sh {

inline bool glIsDesktop() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

// glInvalidateFramebuffer: GL ES and WebGL 2 from 3.0, desktop GL from 4.3 or with the extension.
inline bool glHasInvalidate() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  if (!epoxy_is_desktop_gl()) return epoxy_gl_version() >= 30;
  return epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_invalidate_subdata");
#endif
}

// A rasterizer on the CPU. Its threads start on a frame's pixels only as each batch of draws is
// handed over (glFlush), whereas a tiled GPU handed one mid-frame stores and reloads the whole
// framebuffer. A browser names no renderer, so a page is never taken for one.
inline bool glIsSoftwareRasterizer() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  const std::string_view name(renderer);
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
    if (name.find(software) != std::string_view::npos) return true;
  return false;
}

// glGetError makes WebGL wait for the GPU process, so a release page asks in its first frames (where a
// broken shader or texture shows) and then every ten seconds or so; the desktop and debug builds ask
// every frame. Errors stay flagged until asked for, so a later one is still reported, only later.
inline bool glErrorCheckDue(unsigned long long frame) {
#if defined(__EMSCRIPTEN__) && defined(NDEBUG)
  constexpr unsigned long long kFirstFrames = 120, kEvery = 600;
  return frame <= kFirstFrames || frame % kEvery == 0;
#else
  (void)frame;
  return true;
#endif
}

}  // namespace sh
