#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/match/replay_store.h"

namespace sh {

class ActionManager;

// Records this penalty for watching again: every frame, the transforms of the moving objects named
// in `trackedNames` (their whole trees, rig bones included), kept from a second before the kick to
// the outcome two seconds after it, and then handed to the match's replay store. It only reads.
class PenaltyRecorder : public Component {
 public:
  Ref<sh::ActionManager> director;
  std::vector<std::string> trackedNames;

  static constexpr float kLeadSeconds = 1.0f;
  /// Just past the outcome, which is taken two seconds after the kick.
  static constexpr float kOutcomeSeconds = 2.05f;

  void lateUpdate() override;

 private:
  void capture();
  void recordFrame();
  void dropStale();

  int framesSeen_ = 0;
  bool captured_ = false;
  bool done_ = false;
  float kickTime_ = -1.0f;
  size_t stale_ = 0;                    // frames at the front of the recording older than the last second
  std::vector<Ref<GameObject>> nodes_;  // in the replay's node order
  PenaltyReplay replay_;
};

}  // namespace sh
