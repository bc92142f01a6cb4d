/*
 * Builds an OpenGL ES 3 context on a pbuffer through EGL, for drawing and timing frames where
 * there is no window. open() gets a display, a config, a surface and a context in that order,
 * because the later calls take the handles of the earlier ones. A local guard frees a half-built
 * set, and the finished object takes over the handles until its destructor. The frame methods
 * issue plain GL calls, which act on whichever context is current on the calling thread, so this
 * one has to be current first.
 */
#include "engine/platform/offscreen_gl.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>

namespace sh {

// Each handle starts at EGL's "none" value, which is how the cleanup in open() tells what was
// created and needs destroying.
struct OffscreenGl::Impl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
};

namespace {

// Matches whole names in EGL's space-separated list, so a longer name that merely contains this
// one does not count. A null list means EGL has no client extensions to report. The test for the
// start of the list comes first, so at[-1] never reads before it.
bool hasClientExtension(const char* name) {
  const char* all = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!all) return false;
  const size_t n = std::strlen(name);
  for (const char* at = std::strstr(all, name); at; at = std::strstr(at + n, name))
    if ((at == all || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
  return false;
}

// Surfaceless first: it needs no display server at all. The default display may still find one
// (or Mesa's EGL_PLATFORM setting) where the extension is missing.
EGLDisplay openDisplay() {
  // Both are needed: the first names the platform, the second supplies eglGetPlatformDisplayEXT.
  if (hasClientExtension("EGL_MESA_platform_surfaceless") && hasClientExtension("EGL_EXT_platform_base")) {
    EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Getting a handle proves little until eglInitialize accepts it; a failure here goes on to the
    // default display.
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  }
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  return EGL_NO_DISPLAY;
}

// eglGetError also resets the stored error, so this must run right after the failing step. In
// open() the text is built before the guard's own EGL calls can replace the code.
std::string eglError(const char* step) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(step) + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<OffscreenGl> OffscreenGl::open(int width, int height, std::string& why, int samples) {
  if (width <= 0 || height <= 0) {
    why = "no size";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // Freed in reverse on every early return.
  struct Guard {
    // Refers to the Impl itself, which is declared before the guard and so outlives it on an early
    // return.
    Impl& i;
    bool keep = false;
    ~Guard() {
      if (keep || i.display == EGL_NO_DISPLAY) return;
      eglMakeCurrent(i.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      if (i.surface != EGL_NO_SURFACE) eglDestroySurface(i.display, i.surface);
      if (i.context != EGL_NO_CONTEXT) eglDestroyContext(i.display, i.context);
    }
  } guard{*impl};

  impl->display = openDisplay();
  if (impl->display == EGL_NO_DISPLAY) {
    why = "no EGL display";
    return nullptr;
  }
  // The bound API is per-thread state that eglCreateContext reads, so this comes before the
  // context is made.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    why = eglError("eglBindAPI");
    return nullptr;
  }
  // Name and value pairs closed by EGL_NONE. With samples = 4 the list asks for one sample buffer
  // holding at least 4 samples; with 0 both entries are 0.
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_DEPTH_SIZE,
                                     24,
                                     EGL_SAMPLE_BUFFERS,
                                     samples > 0 ? 1 : 0,
                                     EGL_SAMPLES,
                                     samples > 0 ? samples : 0,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  // eglChooseConfig can succeed with no match at all, so the count is checked too.
  if (!eglChooseConfig(impl->display, configAttributes, &config, 1, &found) || found < 1) {
    if (samples > 0) return open(width, height, why, 0);
    why = "no RGBA8 pbuffer config with depth for OpenGL ES 3";
    return nullptr;
  }
  const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  impl->surface = eglCreatePbufferSurface(impl->display, config, surfaceAttributes);
  if (impl->surface == EGL_NO_SURFACE) {
    why = eglError("eglCreatePbufferSurface");
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  impl->context = eglCreateContext(impl->display, config, EGL_NO_CONTEXT, contextAttributes);
  if (impl->context == EGL_NO_CONTEXT) {
    why = eglError("eglCreateContext");
    return nullptr;
  }
  if (!eglMakeCurrent(impl->display, impl->surface, impl->surface, impl->context)) {
    why = eglError("eglMakeCurrent");
    return nullptr;
  }
  // A pbuffer has no refresh to wait for, but say so: frames are timed on it.
  eglSwapInterval(impl->display, 0);
  // From here the new object owns the handles; without this the guard would destroy them as open()
  // returns.
  guard.keep = true;
  // The constructor is private, out of reach of make_unique.
  std::unique_ptr<OffscreenGl> gl(new OffscreenGl());
  gl->impl_ = std::move(impl);
  gl->size_ = {width, height};
  return gl;
}

// The display stays initialised: EGL hands the same one to the whole process, and terminating it
// unloads the driver while some of its memory is still held.
OffscreenGl::~OffscreenGl() {
  Impl& i = *impl_;
  // EGL puts off destroying a surface or context that is still current, so they are released
  // first.
  eglMakeCurrent(i.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroySurface(i.display, i.surface);
  eglDestroyContext(i.display, i.context);
  eglReleaseThread();
}

void OffscreenGl::finishFrame() {
  // A swap has no effect on a pbuffer; glFinish is what blocks until the drawing is done.
  eglSwapBuffers(impl_->display, impl_->surface);
  glFinish();
}

void OffscreenGl::clearFrame() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size_.x, size_.y);
  // glClear obeys the write masks, so a mask left off by earlier drawing would keep old depth or
  // colour in the frame.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool OffscreenGl::makeCurrent() {
  return eglMakeCurrent(impl_->display, impl_->surface, impl_->surface, impl_->context);
}

}  // namespace sh
