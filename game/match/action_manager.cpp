// The director's set-up of a penalty, its displays and the moves between penalties.
#include "game/match/action_manager.h"

#include <cctype>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_env.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/appearance/my_color_table.h"
#include "game/appearance/player_colorizing.h"
#include "game/game_state/orientation.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/pref_keys.h"
#include "game/match/defender.h"
#include "game/match/display_glove.h"
#include "game/match/fade.h"
#include "game/match/match_layout.h"
#include "game/match/penalty_rules.h"
#include "services/ads/ad_units.h"

namespace sh {
namespace {

// Labels are optional references: an unset one is skipped, so callers need no check of their own.
void setText(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void play(const Ref<AudioSource>& source) {
  if (source) source->play();
}

}  // namespace

// Runs once per penalty, because nextShot reloads the scene. The order matters: the gloves are
// collected and the save streak is settled before displayBasics draws one from the other.
void ActionManager::start() {
  PauseManagerPersistent& record = *PauseManagerPersistent::Instance();
  Log::info("START ACTION");
  Log::info("*** Shot number: " + std::to_string(record.shotNum));

  // Whatever the list held before is replaced by the tagged objects of the current scene.
  displayGloves.clear();
  for (GameObject* glove : world().findGameObjectsWithTag("displayGlove")) displayGloves.emplace_back(glove);
  goalScoredInThisShot = false;
  matchEnded = false;

  persistent = &record;
  GameObject* shooter = world().find("Shooter");
  // May end up null when there is no shooter or no animator under it; the outcome routines test
  // for that before using it.
  shooterAnimator = shooter ? shooter->getComponentInChildren<Animator>() : nullptr;

  record.consecutiveSaves = penalty::streakAtShotStart(record.consecutiveSaves);
  record.StopAllAudio();
  displayBasics();
  if (crowd && !crowd->isPlaying()) crowd->play();

  // A shot number above 0 means nextShot has already run, so a penalty has been played and the
  // tutorial counts as seen. The flag is set before the showHowToPlay test below, which therefore
  // passes only at the very start of a match.
  if (record.shotNum > 0) {
    record.tutorialShown = true;
    writePref(pref_keys::kTutorialShown, 1);
  }
  if (howToShootText) howToShootText->gameObject().setActive(false);
  if (howToSaveText) howToSaveText->gameObject().setActive(false);
  if (!record.tutorialShown && record.shotNum <= 1) record.showHowToPlay();

  const int blockLength = static_cast<int>(startNumOfShots);
  // The outcome routine appends one entry per penalty, so the list is emptied at the start of a
  // block to hold the results of that block alone.
  if (penalty::startsBlock(record.shotNum, blockLength)) record.shotsList.clear();
  const penalty::Announcement announcement =
      penalty::announcementAtSetUp(record.shotNum, blockLength, record.ourGoals, record.opponentGoals);
  setText(shotAnnouncement, announcement.text);
  if (announcement.clearSubtitle) setText(shotAnnouncementSubtitle, "");

  play(audienceBoo);
  // Two seconds after set-up the opening text goes away, unless the kick comes first and takes the
  // label over.
  startRoutine(HideTheAnnouncement(2.0f));
  if (shotAnnouncement)
    if (Fade* fade = shotAnnouncement->gameObject().getComponent<Fade>())
      fade->startRoutine(fade->textFlash(shotAnnouncement));
  startRoutine(CheckForChange());
  startRoutine(OtherPlayers());
}

// Called at set-up and again once the outcome is counted, so everything here is recomputed from
// the record and nothing is carried over from the earlier call. The singleton is the fallback for
// a call made before start has filled persistent.
void ActionManager::displayBasics() {
  const PauseManagerPersistent& record = persistent ? *persistent : *PauseManagerPersistent::Instance();
  setText(team1Name, teamDisplayName(record.teamsArr, record.myTeamIndex));
  setText(team2Name, teamDisplayName(record.teamsArr, record.opponentTeamIndex));
  setText(displayResult, std::to_string(record.ourGoals) + "\n" + std::to_string(record.opponentGoals));
  setText(credits, "CREDITS: " + std::to_string(record.myCoins));

  GameObject* radial = world().find("RadialIndicator");
  // Passing outcomeCounted_ lets the same shot number give two readings: one before this penalty
  // is decided and one after it.
  const penalty::ShotsLeftGauge left = penalty::shotsLeftGauge(record.shotNum, startNumOfShots, outcomeCounted_);
  if (left.regular) {
    setText(shotsLeft, std::to_string(left.left));
    if (Image* gauge = loadingBar ? loadingBar->getComponent<Image>() : nullptr) {
      gauge->fillAmount = left.fill;
      // Orange and red are the two colours set here; for any other value the image keeps the
      // colour it already has.
      if (left.colour == penalty::ShotsLeftGauge::Colour::Orange)
        gauge->color = MyColorTable::GetColor("orange");
      if (left.colour == penalty::ShotsLeftGauge::Colour::Red) gauge->color = {1.0f, 0.0f, 0.0f, 1.0f};
    }
  } else {
    setText(shotsLeft, "");
    // Outside the regular shots there is no number left to show, so the indicator is hidden along
    // with its text.
    if (radial) radial->setActive(false);
  }

  for (const Ref<GameObject>& glove : displayGloves) {
    if (!glove) continue;
    DisplayGlove* dg = glove->getComponent<DisplayGlove>();
    Animator* animator = glove->getComponentInChildren<Animator>();
    if (!dg || !animator) continue;
    // Ids count from 0. With a streak of 2, gloves 0 and 1 are put at 1.0, the end of the
    // animation, and glove 2 and higher at 0.0, its beginning.
    animator->play("DisplayGlove", 0, dg->id < record.consecutiveSaves ? 1.0f : 0.0f);
  }
}

// Started from start, so it can still be waiting when the kick happens; ballKicked keeps it from
// wiping a "GOAL!" that arrived in the meantime. The subtitle is cleared in both cases.
Routine ActionManager::HideTheAnnouncement(float time) {
  co_await wait::seconds(time);
  // After the kick the announcement belongs to the ball and the outcome.
  if (!ballKicked) setText(shotAnnouncement, "");
  setText(shotAnnouncementSubtitle, "");
}

// Not a coroutine itself: it builds two callbacks and returns the routine of orientationWatch. The
// callbacks outlive this call, so the start position they share sits behind a shared_ptr instead
// of in a local variable.
Routine ActionManager::CheckForChange() {
  auto startPosition = std::make_shared<std::optional<glm::vec3>>();
  auto everyCheck = [this, startPosition] {
    if (!mainCamera) return;
    // Recorded at the first check that finds a main camera and never overwritten, so later camera
    // moves do not shift the place it returns to.
    if (!*startPosition) *startPosition = mainCamera->transform().position();
    if (targetCamera) targetCamera->fieldOfView = mainCamera->fieldOfView;
  };
  // Both orientations put the camera back at its start, pulled out to the match camera's depth.
  auto onChange = [this, startPosition](const std::string& now) {
    orientation = now;
    // Before a start position has been recorded, a change of orientation is stored but the camera
    // stays where it is.
    if (mainCamera && *startPosition)
      mainCamera->transform().setPosition({(*startPosition)->x, (*startPosition)->y, match::kCameraZ});
  };
  return orientationWatch(&orientation, 0.2f, everyCheck, onChange);
}

// Scatters six background players around the field at whole-number x and z positions. The first
// copy has the template's own settings, and the values drawn in the sixth pass stay on the
// template without reaching a copy.
Routine ActionManager::OtherPlayers() {
  co_await wait::endOfFrame();
  for (int pass = 0; pass < 6; ++pass) {
    const int x = random().range(-20, 20);
    const int z = random().range(-20, 20);
    if (!otherPlayer) co_return;
    GameObject& copy = world().instantiate(*otherPlayer);
    copy.transform().setPosition({static_cast<float>(x), 1.0f, static_cast<float>(z)});
    copy.transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    // The template is drawn anew after each copy, so copy k carries the draws of pass k - 1.
    const bool playerSide = random().range(0.0f, 2.0f) > 1.0f;
    // All three values are drawn before the components are looked up, so a missing component does
    // not change how many random numbers a pass uses.
    const float runSpeed = random().range(0.05f, 0.15f);
    const float animValue = random().range(0.0f, 1.0f);
    if (auto* colorizing = otherPlayer->getComponentInChildren<PlayerColorizing>(true))
      colorizing->whoAmI = playerSide ? "playerTeam" : "aiTeam";
    if (auto* defender = otherPlayer->getComponentInChildren<Defender>(true)) defender->runSpeed = runSpeed;
    if (auto* animator = otherPlayer->getComponentInChildren<Animator>(true))
      animator->setFloat(5, animValue);
  }
}

// The shot number is raised before the reload because start of the next director reads it.
// Reloading the active scene also gives that director fresh per-shot flags, while goals, streak
// and credits live on in the persistent record.
void ActionManager::nextShot() {
  PauseManagerPersistent& record = persistent ? *persistent : *PauseManagerPersistent::Instance();
  record.shotNum += 1;
  world().time().timeScale = 1.0f;
  world().loadScene(world().activeScene().name);
}

// Counts the last penalty as nextShot does, but leaves the choice of the next scene to the record
// instead of reloading this one.
void ActionManager::MatchEnded() {
  PauseManagerPersistent& record = persistent ? *persistent : *PauseManagerPersistent::Instance();
  record.shotNum += 1;
  record.NextScene();
}

}  // namespace sh
