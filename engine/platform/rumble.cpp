/*
 * Keeps a list of open SDL game controllers and sends them rumble pulses. There is no hotplug
 * event handling: available() and pulse() bring the list up to date themselves before using it.
 * Until start() succeeds, both return early without touching SDL.
 */
#include "engine/platform/rumble.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace sh {
namespace {

bool started = false;
std::vector<SDL_GameController*> controllers;

// Opens what has been plugged in and closes what has gone; cheap, and asked only now and then.
void refresh() {
  std::erase_if(controllers, [](SDL_GameController* c) {
    if (SDL_GameControllerGetAttached(c)) return false;
    SDL_GameControllerClose(c);
    return true;
  });
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // The index i can shift as devices come and go, while the instance id stays with a connected
    // device, so the id decides whether it is already open and keeps it from being listed twice.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    const bool known = std::any_of(controllers.begin(), controllers.end(), [id](SDL_GameController* c) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
    });
    if (!known)
      if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers.push_back(c);
  }
}

}  // namespace

void Rumble::start() {
  if (started) return;
  // SDL returns 0 on success; after a failure started stays false, so a later start() tries again.
  started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void Rumble::stop() {
  if (!started) return;
  // Controllers are closed while their subsystem is still running.
  for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
  controllers.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started = false;
}

bool Rumble::available() {
  if (!started) return false;
  refresh();
  return std::any_of(controllers.begin(), controllers.end(),
                     [](SDL_GameController* c) { return SDL_GameControllerHasRumble(c) == SDL_TRUE; });
}

void Rumble::pulse(float strength, int milliseconds) {
  if (!started) return;
  refresh();
  // Clamping first keeps the product within 16 bits: 0.5 gives 32767, and 1.7 counts as 1.0 and
  // gives 65535.
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
  // A negative duration becomes 0 here, as the unsigned cast would turn it into a very long one.
  for (SDL_GameController* c : controllers)
    SDL_GameControllerRumble(c, level, level, static_cast<Uint32>(std::max(milliseconds, 0)));
}

}  // namespace sh
