#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"

namespace sh::content {

// A small vector painter for the pictures of the lessons and slides: anti-aliased shapes laid
// over one another in pixel coordinates (x right, y down, as texture rows run). Each shape only
// touches the pixels of its own bounding box, so a picture costs what it covers.
class Picture {
 public:
  Picture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  /// Colours are 0xRRGGBBAA.
  Picture& fill(uint32_t colour);
  /// From `top` at the first row to `bottom` at the last, over rows y0..y1.
  Picture& verticalGradient(float y0, float y1, uint32_t top, uint32_t bottom);
  Picture& box(glm::vec2 min, glm::vec2 max, uint32_t colour, float cornerRadius = 0.0f);
  Picture& disc(glm::vec2 centre, float radius, uint32_t colour);
  Picture& ellipse(glm::vec2 centre, glm::vec2 radii, uint32_t colour);
  Picture& ring(glm::vec2 centre, float radius, float thickness, uint32_t colour);
  Picture& ellipseRing(glm::vec2 centre, glm::vec2 radii, float thickness, uint32_t colour);
  /// A stroke with round ends.
  Picture& line(glm::vec2 a, glm::vec2 b, float thickness, uint32_t colour);
  /// Round-jointed strokes through `points`, dashed when `dash` > 0 (dash and gap of that length).
  Picture& polyline(const std::vector<glm::vec2>& points, float thickness, uint32_t colour,
                    float dash = 0.0f);
  Picture& triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, uint32_t colour);
  /// A line from `from` to `to` with a head at `to`, `head` pixels either side of the line.
  Picture& arrow(glm::vec2 from, glm::vec2 to, float thickness, float head, uint32_t colour);

  std::shared_ptr<Texture> texture(const std::string& name) const;

 private:
  // Lays `colour` over the pixels of the box whose signed distance `sd` is below zero.
  template <class Sd>
  void cover(glm::vec2 min, glm::vec2 max, uint32_t colour, Sd sd);
  void blend(int x, int y, uint32_t colour, float coverage);

  int width_;
  int height_;
  std::vector<float> rgba_;  // straight alpha, 0..1
};

}  // namespace sh::content
