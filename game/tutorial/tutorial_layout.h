#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class RectTransform;

// Lays the lesson card or the how-to-play panel out for a wide or a tall screen, and again
// whenever the screen turns. It looks every frame rather than on a game-time watch, because the
// slides are on show while the game is paused, when such watches stand still.
class TutorialLayout : public Component {
 public:
  struct Place {
    glm::vec2 anchor{0.5f};
    glm::vec2 offset{0.0f};
    /// With a width of 0 the rectangle keeps its anchors, position and size (a stretched label).
    glm::vec2 size{0.0f};
    float scale = 1.0f;
    /// For a piece with a text label; 0 leaves the label's size alone.
    int fontSize = 0;
  };
  struct Piece {
    Ref<RectTransform> rect;
    Place landscape;
    Place portrait;
  };

  std::vector<Piece> pieces;
  /// The orientation the pieces were last laid out for.
  std::string orientation;

  void onEnable() override;
  void update() override;
  void visitRefs(RefVisitor& v) override;

 private:
  void layOut(const std::string& now);
};

}  // namespace sh
