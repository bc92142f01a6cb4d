#include "engine/platform/sdl_window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/app_env.h"

namespace sh {

struct SdlWindow::Impl {
  SDL_Window* window = nullptr;
};

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    Log::error(std::string("No window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  window->impl_ = std::make_unique<Impl>();
  window->impl_->window = w;
  return window;
}

SdlWindow::~SdlWindow() {
  if (impl_ && impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.queueFocus(false);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        world.queuePause(true);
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
  SDL_Surface* surface = SDL_GetWindowSurface(impl_->window);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 30, 110, 50));
  SDL_UpdateWindowSurface(impl_->window);
}

}  // namespace sh
