#pragma once
#include <vector>
#include "engine/ui/backends/gl_api.h"

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/assets.h"
#include "engine/ui/rect.h"

namespace sh {

// Draws tinted, textured rectangles over the whole framebuffer, in screen units from the
// bottom-left, blended over what is there. Runs of rectangles with the same texture go out as one
// draw. Needs a current GL context for its whole life.
class GlUiQuads {
 public:
  GlUiQuads();
  ~GlUiQuads();
  GlUiQuads(const GlUiQuads&) = delete;
  GlUiQuads& operator=(const GlUiQuads&) = delete;

  bool ready() const { return program_ != 0; }
  /// `screen` is the size of the screen units, `framebuffer` the pixels they cover.
  void begin(glm::ivec2 framebuffer, glm::vec2 screen);
  /// The texture's bottom row along the rectangle's bottom edge.
  void draw(const Rect& rect, GLuint texture, const glm::vec4& color);
  /// The part of `rect` swept clockwise from straight up about its centre by `fill` of a turn
  /// (0..1), the texture laid over the whole rectangle as by draw().
  void drawRadial(const Rect& rect, float fill, GLuint texture, const glm::vec4& color);
  /// Later draws show only inside `rect` (screen units); nullptr draws everywhere again.
  void clip(const Rect* rect);
  void end();
  GLuint white() const { return white_; }
  /// Draw calls between the last begin() and end().
  int lastDrawCalls() const { return lastDrawCalls_; }

  /// Puts `image` (rows from the top) into texture `name`, made when 0; returns the name.
  static GLuint upload(const Texture& image, GLuint name);

 private:
  /// Vertices as x, y, u, v.
  void drawFan(std::span<const float> vertices, GLuint texture, const glm::vec4& color);
  void flush();

  GLuint program_ = 0;
  GLint screen_ = -1, sampler_ = -1;
  std::vector<float> batch_;
  GLuint batchTexture_ = 0;
  int drawCalls_ = 0, lastDrawCalls_ = 0;
  GLuint vao_ = 0, buffer_ = 0, white_ = 0;
  glm::vec2 pixelsPerUnit_{1.0f};
};

}  // namespace sh
