#include "app/autoplay.h"

#include <vector>

#include "app/autoplay_keeper.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"
#include "game/menus/team_selection.h"
#include "services/consent/consent_dialog.h"

namespace sh {
namespace {

// A player takes a moment to read a screen before pressing on.
constexpr long long kSettleFrames = 30;

bool shown(const Ref<GameObject>& o) {
  return o && o->activeInHierarchy();
}

}  // namespace

Autoplayer::Autoplayer(World& world, Settings settings)
    : world_(world),
      settings_(settings),
      rng_(static_cast<std::mt19937::result_type>(settings.seed ^ (settings.seed >> 32))),
      keeper_(std::make_unique<KeeperBrain>(settings.skill, rng_)) {}

Autoplayer::~Autoplayer() = default;

bool Autoplayer::press(glm::vec2 at) {
  finger_ = at;
  fingerDown_ = true;
  idleFrames_ = 0;
  world_.input().pointerDown(at);
  return true;
}

bool Autoplayer::tapButton(const char* name) {
  GameObject* o = world_.find(name);
  if (!o || !o->activeInHierarchy()) return false;
  Selectable* widget = o->getComponent<Selectable>();
  RectTransform* rect = o->getComponent<RectTransform>();
  if (!widget || !rect || !widget->isInteractable()) return false;
  return press(screenCentre(*rect));
}

// What stands between the player and the game: an ad (closed once its close button shows), the
// terms (accepted), a consent dialog (closed as it stands, ads left unpersonalised), the
// how-to-play panel (closed with the pause button's cross).
bool Autoplayer::dismissPopups() {
  if (tapButton("CloseAdButton")) return true;
  if (tapButton("AcceptButton")) return true;
  for (ConsentDialogView* dialog : world_.findObjectsOfType<ConsentDialogView>()) {
    RectTransform* rect = dialog->closeButton ? dialog->closeButton->getComponent<RectTransform>() : nullptr;
    if (dialog->isOpen() && rect && dialog->closeButton->isInteractable()) return press(screenCentre(*rect));
  }
  PauseManagerPersistent* m = world_.findObjectOfType<PauseManagerPersistent>();
  if (!m) return false;
  if (shown(m->howToPlayPanel) || shown(m->optionsMenu)) return tapButton("PauseButton");
  return false;
}

// A player taps one of the teams open to them on the grid, which then shows the Next button.
void Autoplayer::pickTeam() {
  PauseManagerPersistent* m = world_.findObjectOfType<PauseManagerPersistent>();
  TeamSelection* grid = world_.findObjectOfType<TeamSelection>();
  if (!m || !grid || shown(m->nextButton)) return;
  std::vector<RectTransform*> open;
  for (size_t i = 0; i < grid->teamSelectButtonsArr.size() && i < m->teamsArr.size(); ++i) {
    Button* b = grid->teamSelectButtonsArr[i].get();
    RectTransform* rect = b ? b->gameObject().getComponent<RectTransform>() : nullptr;
    if (rect && m->teamsArr[i].size() > kTeamAvailabilityColumn &&
        m->teamsArr[i][kTeamAvailabilityColumn] == "Unlocked")
      open.push_back(rect);
  }
  if (open.empty()) return;
  press(screenCentre(*open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng_)]));
}

void Autoplayer::navigate() {
  if (sceneFrame_ < kSettleFrames || idleFrames_ < kSettleFrames) return;
  const std::string& s = scene_;
  if (s == kStartScene) {
    tapButton("ContinueButton");
  } else if (s == kMainMenuScene) {
    tapButton("PlayButton");
  } else if (s == kTeamSelectionScene) {
    pickTeam();
    if (!fingerDown_) tapButton("NextButton");
  } else if (s == kMatchIntroScene || s == kMatchResultScene) {
    tapButton("NextButton");
  } else if (s == kActionScene) {
    tapButton("AfterMatchNextButton");
  }
}

void Autoplayer::platformEvents() {
  ++sceneFrame_;
  ++idleFrames_;
  const std::string& now = world_.activeScene().name;
  if (now != scene_) {
    scene_ = now;
    sceneFrame_ = 0;
  }
  if (fingerDown_) {  // a tap lasts one frame
    fingerDown_ = false;
    world_.input().pointerUp(finger_);
    return;
  }
  if (sceneFrame_ > 2 && idleFrames_ > 2 && dismissPopups()) return;
  if (scene_ == kActionScene && settings_.keeper) {
    FingerAction a = keeper_->step(world_, finger_);
    if (a.kind == FingerAction::Press) {
      press(a.at);
      return;
    }
    if (a.kind == FingerAction::Move) {
      finger_ = a.at;
      world_.input().pointerMove(a.at);
    }
  }
  navigate();
}

}  // namespace sh
