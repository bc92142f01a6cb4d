/*
 * Brings the game back to its main menu one tap at a time, with step called once per frame. A tap
 * spans two calls, press then release, and a countdown lets the screen react before decide looks
 * again. decide follows no stored route: it reads what is shown now and dismisses ads, policy
 * texts and panels before it uses a scene's button. Home needs PLAY to have led to Team Selection
 * and the main menu to be reached again.
 */
#include "app/monkey_recovery.h"

#include "app/monkey_panels.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace sh {
namespace {

// A whole match that plays itself out (the keeper never dives) fits well inside this.
constexpr long long kMaxFrames = 20000;
constexpr int kSettleFrames = 20;
constexpr int kWaitFrames = 10;
// The same tap on an unchanged screen this often without effect: the button does not answer.
constexpr int kMaxSameTaps = 4;
// PLAY only shows once the main menu's view has flown in.
constexpr int kMenuArrivalFrames = 900;

GameObject* shownObject(World& world, const char* name) {
  GameObject* o = world.find(name);
  return o && o->activeInHierarchy() ? o : nullptr;
}

// A button found inside the panel wins even when it is inactive; tap then refuses it and decide
// reports the panel as stuck. The wider search runs only when the panel holds none.
GameObject* closeButtonOf(World& world, GameObject& panel, const char* name) {
  if (Transform* inside = panel.transform().find(name)) return &inside->gameObject();
  return shownObject(world, name);
}

}  // namespace

std::string MonkeyRecovery::describe(World& world) {
  std::string s = "scene \"" + world.activeScene().name + "\"";
  std::string panels;
  if (PauseManagerPersistent* m = world.findObjectOfType<PauseManagerPersistent>())
    for (const MonkeyPanel& p : kMonkeyPanels)
      if (panelShown(*m, p)) panels += std::string(panels.empty() ? "" : ", ") + p.name;
  if (shownObject(world, "CloseAdButton")) panels += std::string(panels.empty() ? "" : ", ") + "an ad";
  s += ", shown: " + (panels.empty() ? std::string("no panel") : panels);
  return s + ", time scale " + std::to_string(world.time().timeScale).substr(0, 4);
}

MonkeyRecovery::Result MonkeyRecovery::fail(std::string why) {
  stuck_ = std::move(why);
  return Result::Stuck;
}

bool MonkeyRecovery::tap(World& world, GameObject* button) {
  if (!button || !button->activeInHierarchy()) return false;
  Selectable* widget = button->getComponent<Selectable>();
  RectTransform* rect = button->getComponent<RectTransform>();
  if (!widget || !rect || !widget->isInteractable()) return false;
  // The screen's description is part of the key, so pressing the same button after the scene,
  // panels or time scale changed starts the count at 1 again.
  const std::string what = button->name + " on " + describe(world);
  sameTaps_ = what == lastTap_ ? sameTaps_ + 1 : 1;
  lastTap_ = what;
  finger_ = screenCentre(*rect);
  fingerDown_ = true;
  world.input().pointerDown(finger_);
  ++taps_;
  settle_ = kSettleFrames;
  return true;
}

MonkeyRecovery::Result MonkeyRecovery::step(World& world) {
  if (fingerDown_) {
    fingerDown_ = false;
    world.input().pointerUp(finger_);
    return Result::Running;
  }
  if (++frames_ > kMaxFrames)
    return fail("no way back to the main menu in " + std::to_string(kMaxFrames) + " frames (" +
                std::to_string(taps_) + " taps): " + describe(world));
  // settle_ starts at 0, so the first call decides at once. After an ordinary tap it is 20: one
  // call releases the finger and the twentieth after that decides.
  if (--settle_ > 0) return Result::Running;
  // Set before decide, because a tap made there replaces this short wait with its own longer one.
  settle_ = kWaitFrames;
  if (sameTaps_ >= kMaxSameTaps) return fail("a button does not answer: " + lastTap_);
  return decide(world);
}

MonkeyRecovery::Result MonkeyRecovery::decide(World& world) {
  if (tap(world, shownObject(world, "CloseAdButton"))) return Result::Running;
  // A policy text opened from a dialog lies over the dialog's own buttons.
  if (tap(world, shownObject(world, "DocumentCloseButton"))) return Result::Running;
  PauseManagerPersistent* m = world.findObjectOfType<PauseManagerPersistent>();
  if (!m) {  // the start-up scene: terms, consent, then on
    for (const char* name : {"AcceptButton", "CloseButton", "ContinueButton"})
      if (tap(world, shownObject(world, name))) return Result::Running;
    return Result::Running;
  }
  for (const MonkeyPanel& p : kMonkeyPanels) {
    if (!panelShown(*m, p)) continue;
    if (tap(world, closeButtonOf(world, *(m->*(p.field)), p.closeButton))) return Result::Running;
    return fail(std::string(p.name) + " cannot be closed: " + p.closeButton + " cannot be pressed, " +
                describe(world));
  }
  const std::string& scene = world.activeScene().name;
  if (scene == "Main Menu") {
    if (playAnswered_) return Result::Home;
    if (playTapped_) return fail("PLAY does not answer: " + describe(world));
    // menuWait_ grows by 10 per decision without the button, so the ninetieth reaches 900 and
    // falls through to the tap, which fails on null.
    if (!shownObject(world, "PlayButton") && (menuWait_ += kWaitFrames) < kMenuArrivalFrames)
      return Result::Running;
    playTapped_ = true;
    if (!tap(world, shownObject(world, "PlayButton")))
      return fail("PLAY does not answer: it cannot be pressed, " + describe(world));
    // If the main menu is still the scene at the next decision, PLAY counts as unanswered, so it
    // gets 60 calls instead of 20 to change the scene.
    settle_ = 3 * kSettleFrames;
    return Result::Running;
  }
  if (scene == "Team Selection") {
    // Being on this screen proves that PLAY works only if this run pressed it; a run that began
    // here must still go back and tap it.
    playAnswered_ = playAnswered_ || playTapped_;
    tap(world, shownObject(world, "BackButton"));
  } else if (scene == "Match Intro") {
    tap(world, shownObject(world, "BackButton"));
  } else if (scene == "Match Result") {
    tap(world, shownObject(world, "NextButton"));
  } else if (scene == "Action") {
    tap(world, shownObject(world, "AfterMatchNextButton"));  // once the match has played itself out
  }
  return Result::Running;
}

}  // namespace sh
