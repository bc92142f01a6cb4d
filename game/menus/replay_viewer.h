#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Button;
class Camera;
class Light;
class RectTransform;
class Text;
class World;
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
  Ref<Camera> replayCamera;  // stands where the match camera stood
  /// The screen's own camera and sun, off while a replay shows: the match has a sun of its own.
  Ref<Camera> sceneCamera;
  Ref<Light> sceneLight;
  /// Makes the match's stadium, goal and net; called at the first replay, shown only with one.
  std::function<GameObject&(World&)> buildBackdrop;
  /// Where the list of penalties stands: beside the goal when the screen is wide, below it when tall.
  struct Placement {
    glm::vec2 anchor{0.5f};
    glm::vec2 offset{0.0f};
  };
  Placement listWide, listTall;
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
  void showMatchView(bool shown);
  void placeList();

  int playing_ = -1;
  float clock_ = 0.0f;
  Ref<GameObject> stage_;
  Ref<GameObject> backdrop_;
  int listTall_ = -1;  // the orientation the list was placed for; -1 before the first
  std::vector<Ref<GameObject>> nodes_;
};

}  // namespace sh
