#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace sh {
class World;
}

// Shorthands for scene code. Everything they make has centre anchors and pivot, so `anchoredPos`
// is the offset from the parent's centre, in canvas units.
namespace sh::ui {

/// A root canvas with its RectTransform.
Canvas& makeCanvas(World& world, std::string name, float referenceWidth, float referenceHeight,
                   int sortingOrder = 0);
/// A plain UI object: a panel or a container.
RectTransform& makeRect(World& world, GameObject& parent, std::string name, glm::vec2 size,
                        glm::vec2 anchoredPos);
/// A white button face (Image) with a child "Text" label stretched over it. The face takes the
/// pointer, the label does not: disabling the face leaves the button untouchable.
Button& makeButton(World& world, GameObject& parent, std::string name, std::string label, glm::vec2 size,
                   glm::vec2 anchoredPos);
Text& makeText(World& world, GameObject& parent, std::string name, std::string text, glm::vec2 size,
               glm::vec2 anchoredPos, int fontSize = 24);
Image& makeImage(World& world, GameObject& parent, std::string name, std::shared_ptr<Sprite> sprite,
                 glm::vec2 size, glm::vec2 anchoredPos);

}  // namespace sh::ui
