#pragma once
// Desktop GL goes through epoxy; the browser build has WebGL 2, which is GL ES 3.0, and no epoxy.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace sh {

inline bool glIsDesktop() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

}  // namespace sh
