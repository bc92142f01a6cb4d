/*
 * Places the overlay's controls for the left or right hand from one remembered layout. Starting
 * applies the stored choice without writing it back; toggling applies the opposite choice, then
 * saves it.
 */
#include "game/game_state/handedness.h"

#include "engine/platform/app_env.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_state/pref_keys.h"

namespace sh {

void Handedness::start() {
  apply(readPref(pref_keys::kLeftHanded) == 1);
}

void Handedness::ToggleLeftHanded() {
  apply(!leftHanded);
  writePref(pref_keys::kLeftHanded, leftHanded ? 1 : 0);
  AppEnv::prefs().save();
}

void Handedness::apply(bool left) {
  // Recorded only once, before anything moves, so repeated toggles start from the original layout.
  // Null entries get a blank placement to keep both lists in step.
  if (rightHanded_.empty())
    for (const Ref<RectTransform>& rt : mirrored)
      rightHanded_.push_back(rt ? Placement{rt->anchorMin(), rt->anchorMax(), rt->anchoredPosition()}
                                : Placement{});
  leftHanded = left;
  for (size_t i = 0; i < mirrored.size() && i < rightHanded_.size(); ++i) {
    RectTransform* rt = mirrored[i].get();
    if (!rt) continue;
    const Placement& p = rightHanded_[i];
    // Anchors from 0.8 to 1 become 0 to 0.2: the new minimum comes from the old maximum, which
    // keeps them in order.
    if (left) {
      // Mirrored about the vertical middle: an anchor at x goes to 1 - x, the offset turns round.
      rt->setAnchors({1.0f - p.anchorMax.x, p.anchorMin.y}, {1.0f - p.anchorMin.x, p.anchorMax.y});
      rt->setAnchoredPosition({-p.position.x, p.position.y});
    } else {
      rt->setAnchors(p.anchorMin, p.anchorMax);
      rt->setAnchoredPosition(p.position);
    }
  }
  if (toggleText) toggleText->text = left ? "LEFT-HANDED: ON" : "LEFT-HANDED: OFF";
}

}  // namespace sh
