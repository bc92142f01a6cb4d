#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class ActionManager;
class AudioSource;
class Rigidbody;

// The ball: places the penalty, is kicked at the aim point and turns its contacts into the
// shot's facts (goal, catch, sounds).
class Ball : public Component {
 public:
  Ref<Rigidbody> ballRb;
  Ref<GameObject> shooter;
  float kickStrength = 0.0f;
  Ref<GameObject> targetTransform;
  Ref<GameObject> goalScoredZone;
  Ref<sh::ActionManager> ActionManager;
  Ref<AudioSource> contactWithGoalieAudio;
  Ref<AudioSource> contactWithBarsAudio;
  Ref<AudioSource> missedAudio;
  bool missedSoundPlayed = false;
  Ref<GameObject> meetingTarget;
  Ref<GameObject> defender1;
  Ref<GameObject> defender2;
  bool caught = false;

  void start() override;
  void update() override;
  void KickTheBall();
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;
  Routine BallDropped();
};

}  // namespace sh
