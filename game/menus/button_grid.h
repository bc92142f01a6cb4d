#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/object.h"

namespace sh {

class Button;
class GameObject;
class Text;
class Transform;

// A grid of equal buttons spread over an area, row 0 at the top. The team grid and the glove grid
// share it with their own constants.
struct ButtonGridParams {
  int count = 0;
  int columns = 1;
  glm::vec2 area{0.0f};        // the canvas's rectangle
  glm::vec2 button{0.0f};      // the template button's rectangle
  float topFactor = 0.4f;      // the top row sits near this fraction of the area's height above centre
  float rowStepFactor = 1.0f;  // rows are gy + this × button height apart
};

struct ButtonGridLayout {
  int columns = 0;
  int rows = 0;                    // full rows; a partial last row still gets its own row step below them
  std::vector<glm::vec2> centres;  // offsets from the area's centre, y upwards
};

ButtonGridLayout layoutButtonGrid(const ButtonGridParams& params);

/// Lays `buttons` out over `canvas` in `columns` columns, each the size of `templateButton`, with
/// the headline sized to the area; an empty layout when the canvas or the template is missing.
ButtonGridLayout arrangeButtonGrid(GameObject* canvas, const Button* templateButton,
                                   const std::vector<Ref<Button>>& buttons, Text* headline, int columns,
                                   float topFactor, float rowStepFactor);

/// Puts each button at its centre of `grid`: one not yet under `canvas` is moved there and put
/// under it, one already placed gets the centre as its anchored position.
void placeGridButtons(const std::vector<Ref<Button>>& buttons, Transform& canvas,
                      const ButtonGridLayout& grid);
/// The headline over a grid: 70 % of the area's width, one line high.
void sizeGridHeadline(Text* headline, glm::vec2 area);

}  // namespace sh
