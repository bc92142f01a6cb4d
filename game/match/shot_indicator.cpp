#include "game/match/shot_indicator.h"

#include "engine/core/game_object.h"
#include "engine/ui/raw_image.h"
#include "game/game_state/pause_manager_persistent.h"

namespace sh {

void ShotIndicator::start() {
  IndicatorUpdate(false);
}

void ShotIndicator::IndicatorUpdate(bool switcher) {
  Transform* goalChild = transform().find("DisplayShot_Goal");
  Transform* missedChild = transform().find("DisplayShot_Missed");
  RawImage* goal = goalChild ? goalChild->gameObject().getComponent<RawImage>() : nullptr;
  RawImage* missed = missedChild ? missedChild->gameObject().getComponent<RawImage>() : nullptr;
  if (goal) goal->setEnabled(false);
  if (missed) missed->setEnabled(false);

  const PauseManagerPersistent& record = *PauseManagerPersistent::Instance();
  if (idx >= record.shotNum % 10 && !switcher) return;
  // A shot skipped without an outcome (the test buttons) leaves no entry: the lamp stays dark.
  if (idx < 0 || idx >= static_cast<int>(record.shotsList.size())) return;
  // The images are named from the keeper's side: a goal by the taker is a miss for us.
  if (record.shotsList[static_cast<size_t>(idx)] == 1) {
    if (missed) missed->setEnabled(true);
  } else if (goal) {
    goal->setEnabled(true);
  }
}

}  // namespace sh
