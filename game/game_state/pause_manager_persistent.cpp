// The manager's creation, start-up sequence and orientation watch.
#include "game/game_state/pause_manager_persistent.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/game_state/orientation.h"
#include "services/ads/mobile_ads.h"

namespace sh {

void PauseManagerPersistent::onEnable() {
  // Start-up runs once, and only for the registered instance: a duplicate, or a manager enabled a
  // second time, stops here and adds no second set of listeners.
  if (isDuplicate() || startedUp_ || instance.get() != this) return;
  startedUp_ = true;
  Ref<PauseManagerPersistent> self(this);
  sceneLoadedHandler_ = world().addSceneLoadedHandler([self](const SceneInfo& scene, LoadSceneMode mode) {
    if (self) self->OnSceneLoaded(scene, mode);
  });
  world().time().targetFrameRate = 60;
  MobileAds::initialize([] { Log::info("Ad SDK initialised."); });
  // A refused table sets a flag and requests a quit, but this method does not look at the result
  // and carries on with the remaining steps.
  loadTeams();
  loadPrefs();
  LoadGame();
  if (pauseButton)
    if (Button* b = pauseButton->getComponent<Button>())
      b->onClick.addListener([self] {
        if (self) self->SelectorPause();
      });
  // Comes after the loads above, so that the team table and the statistics are in place.
  checkUnlockedTeams();

  Transform* close = GDPRConsentCanvas ? GDPRConsentCanvas->transform().find("CloseButton") : nullptr;
  Log::info(GDPRConsentCanvas ? GDPRConsentCanvas->name + " (consent dialog)" : std::string("Null"));
  if (close) {
    Log::info("Postoji Close GDPR dugme!");
    GDPRCloseButton = &close->gameObject();
    if (Button* b = close->gameObject().getComponent<Button>())
      b->onClick.addListener([self] {
        if (self) self->ResumeGame();
      });
  } else {
    Log::info("Ne postoji Close GDPR dugme!");
  }
  startRoutine(CheckForChange());
}

void PauseManagerPersistent::onDestroy() {
  // An id of 0 means that no handler was registered, as for a duplicate that left onEnable early.
  if (sceneLoadedHandler_) world().removeSceneLoadedHandler(sceneLoadedHandler_);
  sceneLoadedHandler_ = 0;
}

Routine PauseManagerPersistent::CheckForChange() {
  // The manager lays nothing out itself; it only remembers a turn to portrait.
  return orientationWatch(&orientation, 0.2f, nullptr, [this](const std::string& now) {
    if (now == kPortrait) orientation = now;
  });
}

void PauseManagerPersistent::update() {
  if (pointerOver_) Log::info("Mouse is over OptionsPanel big zone.");
  // Desktop players expect Escape (and phones the back key) to act as the pause button.
  const Input& input = world().input();
  // Either key does what the button does: with a panel open it closes the panels, otherwise it
  // pauses.
  if (input.keyPressed(Key::Escape) || input.keyPressed(Key::Back)) SelectorPause();
}

void PauseManagerPersistent::onPointerEnter() {
  pointerOver_ = true;
}

void PauseManagerPersistent::onPointerExit() {
  pointerOver_ = false;
  Log::info("Mouse is no longer on OptionsPanel big zone.");
}

}  // namespace sh
