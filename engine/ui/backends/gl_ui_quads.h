#pragma once
#include "engine/platform/gl_api.h"

#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/assets.h"
#include "engine/ui/backends/ui_picture.h"
#include "engine/ui/rect.h"

namespace sh {

/// An Outline drawn with its text: four copies in `color`, shifted (screen units) by each pairing
/// of `plus` and `minus` along x with `plus` and `minus` along y: its diagonals, each on whole pixels.
struct UiRim {
  glm::vec4 color{0.0f};
  glm::vec2 plus{0.0f}, minus{0.0f};
};

// Draws tinted, textured rectangles over the whole framebuffer, in screen units from the
// bottom-left, blended over what is there. What a frame draws is recorded and sent at end() (or
// submit()) as few draws as the order allows: a run of rectangles with the same texture and clip
// is one draw, rimmed texts go in a draw of their own after the rest unless something drawn later
// lies over them, and vertices equal to the last frame's are not uploaded again. Needs a current
// GL context for its whole life.
class GlUiQuads {
 public:
  GlUiQuads();
  ~GlUiQuads();
  GlUiQuads(const GlUiQuads&) = delete;
  GlUiQuads& operator=(const GlUiQuads&) = delete;

  bool ready() const { return plain_.id != 0; }
  /// `screen` is the size of the screen units, `framebuffer` the pixels they cover.
  void begin(glm::ivec2 framebuffer, glm::vec2 screen);
  /// The picture's bottom row along the rectangle's bottom edge.
  void draw(const Rect& rect, const UiPicture& picture, const glm::vec4& color);
  /// The part of `rect` swept clockwise from straight up about its centre by `fill` of a turn
  /// (0..1), the picture laid over the whole rectangle as by draw().
  void drawRadial(const Rect& rect, float fill, const UiPicture& picture, const glm::vec4& color);
  /// A white-on-clear picture (a text) laid over `rect` as by draw(), only where its `ink` boxes
  /// are (nothing shows elsewhere); with `rim`, its rim is drawn in the same rectangles, so the
  /// five layers cost the pixels of one.
  void drawInk(const Rect& rect, const UiPicture& picture, std::span<const PixelBox> ink,
               const glm::vec4& color, const UiRim* rim);
  /// Later draws show only inside `rect` (screen units); nullptr draws everywhere again.
  void clip(const Rect* rect);
  /// Sends what is recorded, before a texture it uses is overwritten.
  void submit();
  void end();
  /// Draw calls between the last begin() and end().
  int lastDrawCalls() const { return lastDrawCalls_; }

  /// Puts `image` (rows from the top) into texture `name`, made when 0; returns the name.
  static GLuint upload(const Texture& image, GLuint name);

 private:
  struct Command {
    GLint first = 0;
    GLsizei count = 0;
    GLuint texture = 0;
    bool rimmed = false;
    bool clipped = false;
    GLint scissor[4] = {};
  };
  struct Program {
    GLuint id = 0;
    GLint screen = -1, sampler = -1;
  };
  /// Screen units a fan covers.
  struct Box {
    glm::vec2 lo, hi;
  };
  /// One corner: where, and where in the picture's texture.
  struct Corner {
    glm::vec2 at, uv;
  };
  /// A convex fan of corners as triangles, with one picture, colour and rim (its shift in the
  /// texture's coordinates).
  void addFan(std::span<const Corner> corners, const UiPicture& picture, const glm::vec4& color,
              const UiRim* rim);
  /// A command drawing `texture` under the clip as it is now.
  Command stateFor(GLuint texture, GLint first, bool rimmed) const;
  bool sameState(const Command& c, GLuint texture) const;
  /// Puts the rimmed texts that wait after what is recorded.
  void sendDeferred();
  /// Where `p` (screen units) falls in the picture laid over `rect`.
  static glm::vec2 uvAt(const Rect& rect, const UiPicture& picture, glm::vec2 p);

  Program plain_, rimmed_;
  bool usingRimmed_ = false;
  std::vector<float> vertices_, uploaded_, deferred_;
  std::vector<Command> commands_;
  Command deferredCommand_;
  std::vector<Box> deferredBoxes_;
  bool clipped_ = false;
  GLint scissor_[4] = {};
  GLuint boundTexture_ = 0;
  bool scissorOn_ = false;
  GLint boundScissor_[4] = {};
  int drawCalls_ = 0, lastDrawCalls_ = 0;
  GLuint vao_ = 0, buffer_ = 0;
  glm::vec2 pixelsPerUnit_{1.0f};
};

}  // namespace sh
