#pragma once
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Button;
class GameObject;
class ParticleSystem;
class PauseManagerPersistent;
class RawImage;
class RewardedAdUnit;
class Text;
class Toggle;

// Drives both "Match Intro" (before a cup match) and "Match Result" (after it): the record's shot
// number tells them apart, as the intro is entered with it reset to 0.
class MatchIntro : public Component {
 public:
  Ref<Text> team1Name;
  Ref<Text> team2Name;
  Ref<Text> levelName;
  /// Carries a Fade for the flash.
  Ref<Text> resultComment;
  Ref<Text> matchResult;
  /// The result screen's saves, catches, credits, dive reads and newly opened teams.
  Ref<Text> matchSummary;
  Ref<RawImage> team1Flag;
  Ref<GameObject> team2Flag;
  Ref<PauseManagerPersistent> pManager;
  /// One firework burst, cloned on a cup win.
  Ref<GameObject> fireworks;
  const std::array<std::string, 5> cup_round_names{"1st Round", "1/8 fin", "1/4 fin", "1/2 fin",
                                                   "Final match"};
  Ref<Button> matchReplayOffer;
  Ref<RewardedAdUnit> myRewardedAd;
  Ref<GameObject> showTutorialToggle;
  Ref<Toggle> m_Toggle;
  Ref<GameObject> shotIndicatorToggle;
  Ref<Toggle> m_ShotIndHide;

  /// Seconds of game time between two firework bursts.
  static constexpr double kFireworksPeriod = 1.5;
  /// Seconds of game time before the unlocked-teams notice.
  static constexpr double kUnlockNoticeDelay = 3.0;
  /// How long a firework clone stays before it is cleared away.
  static constexpr double kFireworkLifetime = 6.0;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void RewardedAdLoadedOK();
  void RewardedAdFailed();
  void PlayRewardAd();
  void RewardAdClosedAfterMatch();
  void RewardSuccessTjStaGod();
  void MatchReplay();
  void ToggleValueChanged(Toggle* toggle);
  void ShotIndToggleValueChanged(Toggle* toggle);

 private:
  void showTeams();
  void startIntro();
  void startResult();
  void requestRewardedAd();
  void showOverlay(bool shown);
  Routine announceUnlockedTeams();
  Routine launchFireworks();
  Routine clearAway(Ref<GameObject> firework);
};

}  // namespace sh
