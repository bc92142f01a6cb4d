#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Button;
class Camera;
class Text;
struct PenaltyReplay;

// The result screen's "WATCH AGAIN": plays a recorded penalty of the match from the keeper's view in
// slow motion, the deciding one or one picked from the list. It only moves copies of what was drawn.
class ReplayViewer : public Component {
 public:
  Ref<Button> watchAgainButton;
  Ref<GameObject> penaltyList;   // filled with one button per recorded penalty
  Ref<GameObject> resultCanvas;  // hidden while a replay runs
  Ref<GameObject> replayCanvas;  // its title and stop button
  Ref<Text> replayTitle;
  Ref<Camera> replayCamera;    // stands where the match camera stood
  Ref<GameObject> replayGoal;  // the goal, shown with the replay
  float slowMotion = 0.35f;
  /// The last frame stays this long before the screen comes back.
  float holdSeconds = 1.0f;

  void start() override;
  void update() override;

  /// Plays penalty `index` of the match's store (the last one is the deciding penalty).
  void WatchPenalty(int index);
  void WatchAgain();
  void StopWatching();
  bool watching() const { return playing_ >= 0; }

 private:
  const PenaltyReplay* replay() const;
  void buildStage(const PenaltyReplay& r);
  void showFrame(const PenaltyReplay& r, size_t frame);

  int playing_ = -1;
  float clock_ = 0.0f;
  Ref<GameObject> stage_;
  std::vector<Ref<GameObject>> nodes_;
};

}  // namespace sh
