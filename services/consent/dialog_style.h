#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace sh {

class Button;
class GameObject;
class Image;
class RectTransform;
class World;

// The look the consent dialogs share, and the small builders that give it.
namespace dialog_style {

inline constexpr glm::vec4 kBackdrop{0.01f, 0.03f, 0.07f, 0.8f};
inline constexpr glm::vec4 kCard{0.08f, 0.13f, 0.24f, 1.0f};
inline constexpr glm::vec4 kCardEdge{0.99f, 0.78f, 0.2f, 0.9f};
inline constexpr glm::vec4 kInset{0.04f, 0.08f, 0.16f, 1.0f};
inline constexpr glm::vec4 kTitle{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kBody{0.86f, 0.9f, 0.97f, 1.0f};
inline constexpr glm::vec4 kMuted{0.6f, 0.68f, 0.8f, 1.0f};
inline constexpr glm::vec4 kLink{0.5f, 0.78f, 1.0f, 1.0f};
inline constexpr glm::vec4 kAction{0.99f, 0.78f, 0.2f, 1.0f};
inline constexpr glm::vec4 kActionText{0.07f, 0.1f, 0.18f, 1.0f};
inline constexpr glm::vec4 kSwitchOff{0.33f, 0.38f, 0.48f, 1.0f};
inline constexpr glm::vec4 kSwitchOn{0.2f, 0.74f, 0.4f, 1.0f};

/// Above the screens and the overlay, below a full-screen ad.
inline constexpr int kSortingOrder = 900;

/// A white rounded rectangle `size` pixels big (made once per size), for tinting.
std::shared_ptr<Sprite> rounded(glm::ivec2 size, int radius);

/// Stretched over `parent`: a dim backdrop that takes every press, so nothing below can be touched.
GameObject& makeModalRoot(World& world, GameObject& parent, std::string name);
/// A canvas of the dialogs' own with a modal root on it; the root is returned.
GameObject& makeModalCanvas(World& world, std::string name);
/// The dialog's card, centred in `root`.
Image& makeCard(World& world, GameObject& root, std::string name, glm::vec2 size);
Text& makeLabel(World& world, GameObject& parent, std::string name, std::string text, int fontSize,
                glm::vec4 colour, TextAlignment alignment = TextAlignment::MiddleCenter);
/// A gold, rounded button with dark text.
Button& makeActionButton(World& world, GameObject& parent, std::string name, std::string label,
                         glm::vec2 size);
/// A link: blue text over an invisible face, underlined.
Button& makeLinkButton(World& world, GameObject& parent, std::string name, std::string label);

// Dialog sizes are given for a reference card; the dialog is scaled as a whole to fit the screen.
// Each element keeps its reference position, size and font size, and apply() multiplies them.
class ZoomLayout {
 public:
  /// Records the rectangle's present position and size (and the font of a Text on it or on its
  /// "Text" child) as its reference.
  void add(RectTransform& rect);
  void apply(float zoom);
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    Ref<RectTransform> rect;
    glm::vec2 position, size;
    Ref<Text> text;
    int fontSize;
    bool textOnSelf;
  };
  std::vector<Entry> entries_;
};

/// How much a box of `reference` size is scaled to fit a canvas of `canvas` size with a margin.
float fitZoom(glm::vec2 canvas, glm::vec2 reference);

}  // namespace dialog_style
}  // namespace sh
