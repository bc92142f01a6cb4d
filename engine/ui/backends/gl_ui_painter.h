#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/ui/backends/text_raster.h"
#include "engine/ui/rect.h"

namespace sh {

class Canvas;
class GameObject;
class Graphic;
class Text;
class GlUiQuads;
class GlUiTextures;
class World;

// Draws the screen-space canvases over the 3D scene with GL, in its render() hook: register it
// after the RenderSystem. Canvases go in ascending sortingOrder, and within one the hierarchy
// order is the draw order (a parent under its children, earlier siblings under later ones).
// Images, raw images and texts are tinted with Graphic::drawColor(); an image filled less than
// whole shows the part swept clockwise from the top; an Outline draws four shifted copies in its
// colour behind its graphic (a text's one outline is drawn in the same pixels as its text, to the
// same effect); a RectMask clips its descendants to its rectangle. Make it, use it and
// destroy it with the GL context current.
class GlUiPainter : public System {
 public:
  /// The framebuffer's size in pixels (larger than the screen's on high DPI).
  using SizeSource = std::function<glm::ivec2()>;

  GlUiPainter(World& world, SizeSource drawableSize, std::string fontPath = TextRaster::kDefaultFont);
  ~GlUiPainter() override;
  GlUiPainter(const GlUiPainter&) = delete;
  GlUiPainter& operator=(const GlUiPainter&) = delete;

  void render() override;
  /// GL draw calls of the last painted frame.
  int lastDrawCalls() const;

 private:
  /// `clip`: the masks above, as one rectangle in screen units, or nullptr.
  void paintTree(GameObject& object, const Rect* clip);
  void paint(const Graphic& graphic);
  /// Draws an image's or raw image's picture in `rect` with `color`.
  void paintImage(const Graphic& graphic, const Rect& rect, const glm::vec4& color);
  /// An outline drawn with its text: its colour and its diagonal shift in screen units.
  struct RimOf {
    glm::vec4 color;
    glm::vec2 shift;
  };
  /// Draws a text laid out in `rect`, moved by `shift`, with `color` and, if given, its rim.
  void paintText(const Text& text, const Rect& rect, glm::vec2 shift, const glm::vec4& color, float scale,
                 const std::optional<RimOf>& rim);

  World& world_;
  SizeSource drawableSize_;
  TextRaster raster_;
  std::unique_ptr<GlUiQuads> quads_;
  std::unique_ptr<GlUiTextures> textures_;
  std::vector<Canvas*> canvases_;
  float pixelsPerUnit_ = 1.0f;
  uint64_t frame_ = 0;
};

}  // namespace sh
