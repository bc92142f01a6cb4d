#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Animator;
class AudioSource;
class Camera;
class InterstitialAdUnit;
class PauseManagerPersistent;
class Text;
class VirtualCamera;

// Director of one penalty: one per load of "Action". Sets the shot up, owns the per-shot flags
// through which ball, target, taker and keeper talk, and counts the outcome.
class ActionManager : public Component {
 public:
  Ref<Text> howToShootText;
  Ref<Text> howToSaveText;
  Ref<Text> shotAnnouncement;
  Ref<Text> shotAnnouncementSubtitle;
  Ref<Text> team1Name;
  Ref<Text> team2Name;
  Ref<Text> displayResult;
  Ref<Text> shotsLeft;
  Ref<Text> credits;
  bool goalScoredInThisShot = false;
  bool MissedThisShot = false;
  bool ballKicked = false;
  bool matchEnded = false;
  Ref<AudioSource> crowd;
  Ref<AudioSource> ballKick;
  Ref<AudioSource> netSwoosh;
  Ref<AudioSource> crowdGoal;
  Ref<AudioSource> audienceBoo;
  Ref<AudioSource> endWhistle;
  Ref<AudioSource> audienceFinalApplause;
  Ref<PauseManagerPersistent> persistent;
  Ref<Animator> shooterAnimator;
  Ref<Camera> mainCamera;
  Ref<Camera> targetCamera;
  Ref<VirtualCamera> virtualCamera;
  Ref<GameObject> objToFollowByCamera;
  Ref<GameObject> theBall;
  Ref<GameObject> otherPlayer;
  std::vector<Ref<GameObject>> displayGloves;
  Ref<GameObject> loadingBar;
  float startNumOfShots = 10.0f;
  std::string orientation;
  Ref<GameObject> displayBackground;
  Ref<InterstitialAdUnit> myInterstitialAd;

  void start() override;
  void displayBasics();
  Routine HideTheAnnouncement(float time);
  Routine OtherPlayers();
  Routine ShooterReaction(float time);
  Routine ScoredOrMissed(float time);
  void nextShot();
  void MatchEnded();
  /// The kick: the announcement now belongs to the outcome, whose sequences run on `ball` so that
  /// they end with the ball's scene.
  void ballWasKicked(Component& ball);
  /// The taker's goal: the opponent scores, the streak breaks and the shot counts as a goal.
  void takerScored();

 private:
  Routine CheckForChange();

  /// Once this penalty's outcome is in, the gauge counts only the shots still to come.
  bool outcomeCounted_ = false;
};

}  // namespace sh
