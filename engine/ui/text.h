/*
 * Holds a label's string, font size, alignment and dark grey default colour as plain data.
 */
#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace sh {

enum class TextAlignment {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

// A text label laid out in its RectTransform.
class Text : public Graphic {
 public:
  Text() { color = glm::vec4(0.2f, 0.2f, 0.2f, 1.0f); }
  // Delegates to the default constructor, so the grey is set here too.
  explicit Text(std::string initial) : Text() { text = std::move(initial); }

  std::string text;
  int fontSize = 24;
  TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace sh
