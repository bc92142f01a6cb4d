#include "engine/platform/sdl_window.h"

#include "engine/platform/rumble.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/app_env.h"

namespace sh {

namespace {

struct WindowParts {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  bool es = false;
  bool vsync = false;
};

struct GlFlavour {
  int profile;
  int major;
  int minor;
  const char* name;
};

// ES first: the same shaders and calls as on phones. Desktop drivers without ES get core 3.3.
constexpr GlFlavour kFlavours[] = {
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
};

SDL_Window* createWindow(const std::string& title, int width, int height, Uint32 flags) {
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
}

// A window with a current context of the first flavour the driver gives, or false with nothing made.
bool openWithGl(const std::string& title, int width, int height, WindowParts& out, std::string& why) {
  // Smooth edges where the driver offers them; a visual without them is still fine.
  constexpr int kSampleCounts[] = {4, 0};
  for (const GlFlavour& f : kFlavours) {
    for (const int samples : kSampleCounts) {
      SDL_GL_ResetAttributes();
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, f.profile);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, f.major);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, f.minor);
      SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
      SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
      SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
      SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
      SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
      // The visual is picked when the window is made, so each try gets a window of its own.
      SDL_Window* w = createWindow(title, width, height, SDL_WINDOW_OPENGL);
      if (!w) {
        why = SDL_GetError();
        continue;
      }
      SDL_GLContext gl = SDL_GL_CreateContext(w);
      if (!gl) {
        why = SDL_GetError();
        SDL_DestroyWindow(w);
        continue;
      }
      // Without vsync the loop still paces itself, so a refusal is no error.
      out.vsync = SDL_GL_SetSwapInterval(1) == 0;
      out.window = w;
      out.gl = gl;
      out.es = f.profile == SDL_GL_CONTEXT_PROFILE_ES;
      Log::info(std::string("Window drawing with ") + f.name);
      return true;
    }
  }
  return false;
}

#if defined(__linux__) && !defined(__ANDROID__)
bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}
#endif

}  // namespace

struct SdlWindow::Impl : WindowParts {};

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
#if defined(__linux__) && !defined(__ANDROID__)
  // Without a display SDL falls back to its offscreen driver and draws every frame in software to a
  // window nobody sees. A video driver chosen by hand is still honoured.
  if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("SDL_VIDEODRIVER")) {
    Log::error("No window: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  std::string why;
  if (!openWithGl(title, width, height, *impl, why)) {
    // Events and the close button still work; only the game is not drawn.
    Log::error("No GL context (" + why + "): the window shows no game.");
    impl->window = createWindow(title, width, height, 0);
  }
  if (!impl->window) {
    Log::error(std::string("No window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  window->impl_ = std::move(impl);
  Rumble::start();
  return window;
}

SdlWindow::~SdlWindow() {
  Rumble::stop();
  if (impl_ && impl_->gl) SDL_GL_DeleteContext(impl_->gl);
  if (impl_ && impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::hasGl() const {
  return impl_->gl != nullptr;
}

bool SdlWindow::glIsEs() const {
  return impl_->es;
}

bool SdlWindow::vsync() const {
  return impl_->gl && impl_->vsync;
}

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(impl_->window, &mode) != 0) return 0;
  return mode.refresh_rate;
}

glm::ivec2 SdlWindow::drawableSize() const {
  int w = 0, h = 0;
  if (impl_->gl)
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  else
    SDL_GetWindowSize(impl_->window, &w, &h);
  return {w, h};
}

void SdlWindow::pumpEvents(World& world) {
  int width = 0, height = 0;
  SDL_GetWindowSize(impl_->window, &width, &height);
  world.screen().width = width;
  world.screen().height = height;
  // The engine measures pointer positions from the bottom-left.
  auto fromTop = [&](float x, float y) { return glm::vec2(x, static_cast<float>(height) - y); };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        AppEnv::requestQuit(0);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          world.input().pointerDown(fromTop(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          world.input().pointerUp(fromTop(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          world.input().pointerMove(fromTop(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEWHEEL:
        world.input().pointerScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                                : e.wheel.preciseY);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        glm::vec2 at = fromTop(e.tfinger.x * width, e.tfinger.y * height);
        if (e.type == SDL_FINGERDOWN) world.input().pointerDown(at);
        if (e.type == SDL_FINGERMOTION) world.input().pointerMove(at);
        if (e.type == SDL_FINGERUP) world.input().pointerUp(at);
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE) world.input().keyDown(Key::Escape);
        if (e.key.keysym.sym == SDLK_AC_BACK) world.input().keyDown(Key::Back);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.queueFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          world.queueFocus(false);
          // An app out of sight may be ended without another frame: its data goes to disk now.
          AppEnv::flushToDisk();
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        world.queuePause(true);
        AppEnv::flushToDisk();
        break;
      case SDL_APP_TERMINATING:
        AppEnv::flushToDisk();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        world.queuePause(false);
        break;
      default:
        break;
    }
  }
}

void SdlWindow::present() {
  if (impl_->gl) {
    SDL_GL_SwapWindow(impl_->window);
    return;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(impl_->window);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 30, 110, 50));
  SDL_UpdateWindowSurface(impl_->window);
}

}  // namespace sh
