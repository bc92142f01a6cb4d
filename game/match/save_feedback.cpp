/*
 * Waits for the director's MissedThisShot, then fires the save effects once. fire starts the
 * one-off effects and resets the clock; from the next frame, update fades the flash and the shake
 * on that clock and finally hides the popup.
 */
#include "game/match/save_feedback.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/rumble.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/rumble_option.h"
#include "game/match/action_manager.h"

namespace sh {

void SaveFeedback::start() {
  if (const PauseManagerPersistent* record = PauseManagerPersistent::Instance())
    coinsAtStart_ = record->myCoins;
  if (flash) flash->color.a = 0.0f;
  if (creditsPopup) creditsPopup->setEnabled(false);
}

void SaveFeedback::update() {
  if (!fired_) {
    if (director && director->MissedThisShot) fire();
    return;
  }
  // Game time: a pause holds the shake and the flash where they are.
  since_ += world().time().deltaTime;
  if (flash) flash->color.a = 0.55f * std::max(0.0f, 1.0f - since_ / kFlashSeconds);
  if (view) {
    // Fades linearly to zero, so the view comes to rest without a jump: halfway, at 0.175 s, the
    // reach is 0.03 m. The differing sine and cosine rates keep the path from being a plain
    // circle.
    const float left = std::max(0.0f, 1.0f - since_ / kShakeSeconds);
    view->drawOffset =
        kShakeMetres * left * glm::vec3(std::sin(since_ * 97.0f), std::cos(since_ * 73.0f), 0.0f);
  }
  // The extra 0.1 s lets the popup reach its label before it is hidden.
  if (creditsPopup && since_ > kPopupSeconds + 0.1f) creditsPopup->setEnabled(false);
}

void SaveFeedback::fire() {
  fired_ = true;
  since_ = 0.0f;
  if (gloveSparks) gloveSparks->play();
  if (cheer) cheer->play();
  const PauseManagerPersistent* record = PauseManagerPersistent::Instance();
  // Everything gained since start, so the reward must already be in myCoins when the flag is seen.
  const int earned = record ? record->myCoins - coinsAtStart_ : 0;
  if (creditsPopup && creditsLabel && earned > 0) {
    creditsPopup->text = "+" + std::to_string(earned);
    creditsPopup->setEnabled(true);
    tween::move(creditsPopup->gameObject(), creditsLabel->transform().position(), kPopupSeconds);
  }
  if (RumbleOption::wanted()) Rumble::pulse(0.7f, 180);
}

void SaveFeedback::onDisable() {
  // If disabled in mid-shake, update no longer runs to bring the offset back to zero.
  if (view) view->drawOffset = glm::vec3(0.0f);
}

}  // namespace sh
