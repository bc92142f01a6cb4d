/*
 * Turns the UI's rectangles, radial fills and texts into triangles on the CPU and sends them to GL
 * in batches that share a texture, a clip and a shader program. A frame runs from begin(), which
 * sets the GL state, through clip() and the draw calls, which only record, to end(), which submits
 * the rest and puts part of the state back. The drawing methods all end in addFan(), which appends
 * to one of two streams: plain shapes go straight into the command list, rimmed texts wait in a
 * deferred batch. submit() can also run in the middle of a frame, because the painter hands it to
 * its textures as a callback.
 */
#include "engine/ui/backends/gl_ui_quads.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/log.h"

namespace sh {
namespace {

// Positions arrive in screen units with the origin at the bottom left: on a screen 1280 wide, x =
// 320 becomes -0.5 in clip space. The flat outputs are the same at every vertex of a shape, so
// they need no interpolation.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aRim;
layout(location = 4) in vec4 aShift;
layout(location = 5) in vec4 aClamp;
layout(location = 6) in vec4 aBounds;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vRim;
flat out vec4 vShift;
flat out vec4 vClamp;
flat out vec4 vBounds;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
  vRim = aRim;
  vShift = aShift;
  vClamp = aClamp;
  vBounds = aBounds;
}
)";

// Atlas coordinates need more than half floats. A plain picture and a rimmed text have programs
// of their own: in one, every pixel of a panel paid for the rim's five taps on a software
// rasterizer, which works both sides of a branch.
const char* kPlainFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vClamp;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, clamp(vUv, vClamp.xy, vClamp.zw)) * vColor;
}
)";

// vShift holds the plus shift in xy and the minus shift in zw, and mixing their components gives
// the four diagonals. Copies combine by what they let through: with a = 0.5 and two copies
// covering a pixel, clear is 0.25 and the rim 0.75. The colour is divided by alpha at the end
// because the blend function multiplies by it again.
const char* kRimFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vRim;
flat in vec4 vShift;
flat in vec4 vClamp;
flat in vec4 vBounds;
uniform sampler2D uTexture;
out vec4 fragColor;
// The picture's coverage at `uv`, nothing beyond its edges.
float cover(vec2 uv) {
  vec2 inside = step(vBounds.xy, uv) * step(uv, vBounds.zw);
  return inside.x * inside.y * texture(uTexture, clamp(uv, vClamp.xy, vClamp.zw)).a;
}
void main() {
  // Four copies in the rim's colour, then the text over them, put together as blending them one
  // after the other would.
  float a = vRim.a;
  float clear = (1.0 - a * cover(vUv - vShift.xy)) * (1.0 - a * cover(vUv - vShift.xw)) *
                (1.0 - a * cover(vUv - vShift.zy)) * (1.0 - a * cover(vUv - vShift.zw));
  float rim = 1.0 - clear;
  float text = vColor.a * cover(vUv);
  float alpha = text + rim * (1.0 - text);
  vec3 premultiplied = vColor.rgb * text + vRim.rgb * rim * (1.0 - text);
  fragColor = vec4(alpha > 0.0 ? premultiplied / alpha : vec3(0.0), alpha);
}
)";

// A radial fill's fan: centre, start, four corners, end.
constexpr size_t kMaxFanCorners = 7;
// A vertex: x, y, u, v, colour, rim colour, rim shifts, clamp box, picture edges.
constexpr GLsizei kVertexFloats = 24;

// 3.30 core takes the ES bodies as they are, precision statements included.
GLuint compile(GLenum stage, const char* body) {
  const GLuint shader = glCreateShader(stage);
  // The version line has to come before everything else in a shader, so it goes in as a first
  // string ahead of the shared body.
  const char* parts[] = {glIsDesktop() ? "#version 330 core\n" : "#version 300 es\n", body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  Log::error(std::string("UI shader does not compile: ") + log);
  glDeleteShader(shader);
  return 0;
}

// Returns 0 when a stage does not compile or the program does not link; the reason is in the log
// by then.
GLuint link(const char* fragment) {
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertex);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
  GLuint program = 0;
  if (vs && fs) {
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      char log[1024] = {};
      glGetProgramInfoLog(program, sizeof log, nullptr, log);
      Log::error(std::string("UI shader does not link: ") + log);
      glDeleteProgram(program);
      program = 0;
    }
  }
  // A shader attached to a live program is only marked for deletion here and goes away with the
  // program.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return program;
}

}  // namespace

GlUiQuads::GlUiQuads() {
  plain_.id = link(kPlainFragment);
  rimmed_.id = link(kRimFragment);
  // Both programs or neither: if one fails, the other is deleted too, so a single id tells whether
  // drawing can work.
  if (!plain_.id || !rimmed_.id) {
    if (plain_.id) glDeleteProgram(plain_.id);
    if (rimmed_.id) glDeleteProgram(rimmed_.id);
    plain_.id = rimmed_.id = 0;
  }
  for (Program* p : {&plain_, &rimmed_})
    if (p->id) {
      p->screen = glGetUniformLocation(p->id, "uScreen");
      p->sampler = glGetUniformLocation(p->id, "uTexture");
    }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  constexpr GLsizei stride = kVertexFloats * sizeof(float);
  // Sizes and offsets count floats and must follow the order in which addFan() writes a vertex;
  // the last attribute ends at 20 + 4 = kVertexFloats.
  const struct {
    GLint size, offset;
  } attributes[] = {{2, 0}, {2, 2}, {4, 4}, {4, 8}, {4, 12}, {4, 16}, {4, 20}};
  for (GLuint i = 0; i < std::size(attributes); ++i) {
    glEnableVertexAttribArray(i);
    // The vertex array remembers the buffer bound at this call, so buffer_ has to be bound before
    // the loop.
    glVertexAttribPointer(
        i, attributes[i].size, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(static_cast<size_t>(attributes[i].offset) * sizeof(float)));
  }
  glBindVertexArray(0);
}

GlUiQuads::~GlUiQuads() {
  if (plain_.id) glDeleteProgram(plain_.id);
  if (rimmed_.id) glDeleteProgram(rimmed_.id);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

// Fills a new texture when `name` is 0, else replaces the contents of the given one. It leaves the
// texture bound, and the caller keeps the returned name.
GLuint GlUiQuads::upload(const Texture& image, GLuint name) {
  if (!name) glGenTextures(1, &name);
  const size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> bottomUp(image.rgba.size());
  // Image rows run from the top, GL's from the bottom: with a height of 3, row 0 of the copy is
  // row 2 of the image.
  for (int y = 0; y < image.height; ++y)
    std::copy_n(image.rgba.data() + static_cast<size_t>(image.height - 1 - y) * row, row,
                bottomUp.data() + static_cast<size_t>(y) * row);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.data());
  // Only level 0 is uploaded; GL's default minifying filter wants mipmaps and would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

void GlUiQuads::begin(glm::ivec2 framebuffer, glm::vec2 screen) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, framebuffer.x, framebuffer.y);
  // Framebuffer pixels per screen unit, per axis: 2560 pixels over 1280 units give 2. The lower
  // bound of 1 keeps an empty screen from dividing by zero.
  pixelsPerUnit_ = glm::vec2(framebuffer) / glm::max(screen, glm::vec2(1.0f));
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // Quads and radial fans are wound in opposite directions, so culling would drop one kind.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has factors of its own so that the framebuffer's alpha adds up as coverage instead of
  // being multiplied by the source alpha twice.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The plain program comes last and so stays in use, which is what usingRimmed_ = false records.
  for (const Program* p : {&rimmed_, &plain_}) {
    glUseProgram(p->id);
    glUniform2f(p->screen, screen.x, screen.y);
    glUniform1i(p->sampler, 0);
  }
  usingRimmed_ = false;
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  // The vertex array does not restore this binding, and glBufferData in submit() writes to
  // whatever is bound here.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  vertices_.clear();
  commands_.clear();
  deferred_.clear();
  deferredBoxes_.clear();
  clipped_ = false;
  scissorOn_ = false;
  boundTexture_ = 0;
}

// Maps a point of `rect` linearly into the picture: halfway across a rect whose u runs from 0.2 to
// 0.4 gives 0.3. Points outside the rect map beyond the picture's edges, which drawInk() needs for
// the rim.
glm::vec2 GlUiQuads::uvAt(const Rect& rect, const UiPicture& picture, glm::vec2 p) {
  const glm::vec2 t = (p - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
  return picture.uvMin + t * (picture.uvMax - picture.uvMin);
}

void GlUiQuads::draw(const Rect& r, const UiPicture& picture, const glm::vec4& color) {
  const glm::vec2 lo = r.min, hi = r.max();
  const Corner corners[4] = {{lo, picture.uvMin},
                             {{hi.x, lo.y}, {picture.uvMax.x, picture.uvMin.y}},
                             {hi, picture.uvMax},
                             {{lo.x, hi.y}, {picture.uvMin.x, picture.uvMax.y}}};
  addFan(corners, picture, color, nullptr);
}

void GlUiQuads::drawRadial(const Rect& r, float fill, const UiPicture& picture, const glm::vec4& color) {
  if (fill >= 1.0f) return draw(r, picture, color);
  // Written as a negation so that a NaN fill draws nothing as well.
  if (!(fill > 0.0f)) return;
  // In the unit square around the centre, a ray at angle a (clockwise from up) meets the edge at
  // its direction scaled so the larger coordinate is 1; corners sit at odd eighths of a turn.
  Corner corners[kMaxFanCorners];
  size_t n = 0;
  auto add = [&](glm::vec2 p) {
    const glm::vec2 at = r.min + (p + 1.0f) * 0.5f * r.size;
    corners[n++] = {at, uvAt(r, picture, at)};
  };
  // An eighth of a turn has equal sine and cosine and lands on the corner (1, 1).
  auto edge = [](float turns) {
    const float a = turns * 6.2831853f;
    const glm::vec2 d(std::sin(a), std::cos(a));
    return d / std::max(std::abs(d.x), std::abs(d.y));
  };
  add(glm::vec2(0.0f));
  add(edge(0.0f));
  // For a fill of 0.3 only the corner at 0.125 is passed, giving centre, top, (1, 1) and about (1,
  // -0.32): two triangles. At most four corners are added, which keeps n within kMaxFanCorners.
  for (float corner = 0.125f; corner < fill; corner += 0.25f) add(edge(corner));
  add(edge(fill));
  addFan(std::span<const Corner>(corners, n), picture, color, nullptr);
}

// Draws only the parts of a text's picture that hold ink, so that empty space costs no pixels.
// Boxes are in picture pixels from its lower edge. Each is compared only with the run still
// pending, not with those already flushed, so they need to come in order along y.
void GlUiQuads::drawInk(const Rect& rect, const UiPicture& picture, std::span<const PixelBox> ink,
                        const glm::vec4& color, const UiRim* rim) {
  if (picture.size.x <= 0 || picture.size.y <= 0) return;
  const glm::vec2 texel = rect.size / glm::vec2(picture.size);
  // The two shifts may differ by a pixel after snapping, so the larger one on each axis counts.
  const glm::vec2 reach = rim ? glm::max(glm::abs(rim->plus), glm::abs(rim->minus)) : glm::vec2(0.0f);
  // Nothing shows beyond the picture and its shifted copies.
  const glm::vec2 outerLo = rect.min - reach, outerHi = rect.max() + reach;
  // The shader shifts in the texture's coordinates.
  UiRim uvRim;
  const glm::vec2 toUv = (picture.uvMax - picture.uvMin) / glm::max(rect.size, glm::vec2(1e-6f));
  if (rim) uvRim = {rim->color, rim->plus * toUv, rim->minus * toUv};
  auto flushBox = [&](glm::vec2 lo, glm::vec2 hi) {
    const Corner corners[4] = {{lo, uvAt(rect, picture, lo)},
                               {{hi.x, lo.y}, uvAt(rect, picture, {hi.x, lo.y})},
                               {hi, uvAt(rect, picture, hi)},
                               {{lo.x, hi.y}, uvAt(rect, picture, {lo.x, hi.y})}};
    addFan(corners, picture, color, rim ? &uvRim : nullptr);
  };
  // Each box grows by a texel (filtering reaches that far) and by the rim; boxes that then meet
  // are drawn as one, since a pixel drawn twice would show twice as strong.
  bool pending = false;
  glm::vec2 lo{0.0f}, hi{0.0f};
  for (const PixelBox& b : ink) {
    // With a texel of 0.5, a reach of 2 and the rect starting at y = 100, a box at y 10 of height
    // 8 covers 102.5 to 111.5. One of the same height at y 24 starts at 109.5, so the two merge
    // into 102.5 to 118.5.
    const glm::vec2 boxLo = glm::max(rect.min + glm::vec2(b.x, b.y) * texel - texel - reach, outerLo);
    const glm::vec2 boxHi =
        glm::min(rect.min + glm::vec2(b.x + b.width, b.y + b.height) * texel + texel + reach, outerHi);
    // Only y is compared: boxes side by side in the same rows merge too.
    if (pending && boxLo.y <= hi.y && boxHi.y >= lo.y) {
      lo = glm::min(lo, boxLo);
      hi = glm::max(hi, boxHi);
      continue;
    }
    if (pending) flushBox(lo, hi);
    lo = boxLo;
    hi = boxHi;
    pending = true;
  }
  if (pending) flushBox(lo, hi);
}

// Records one convex shape, given by its corners in order around the edge, or from the centre for
// a radial fill. A non-null `rim` sends it to the deferred stream.
void GlUiQuads::addFan(std::span<const Corner> corners, const UiPicture& picture, const glm::vec4& color,
                       const UiRim* rim) {
  if (corners.size() < 3) return;
  Box box{corners[0].at, corners[0].at};
  for (const Corner& c : corners) {
    box.lo = glm::min(box.lo, c.at);
    box.hi = glm::max(box.hi, c.at);
  }
  const bool rimmed = rim != nullptr;
  // Rimmed texts wait, to go in one draw after the rest, until something drawn over them would
  // have to cover them.
  if (!rimmed && std::any_of(deferredBoxes_.begin(), deferredBoxes_.end(), [&](const Box& b) {
        // Strict comparisons: boxes that only share an edge do not overlap, so they do not break
        // up the batch.
        return b.lo.x < box.hi.x && box.lo.x < b.hi.x && b.lo.y < box.hi.y && box.lo.y < b.hi.y;
      }))
    sendDeferred();
  // The deferred batch is a single command with one texture and one clip. Sending the old batch
  // first also keeps rimmed texts in their own order.
  if (rimmed && !deferredBoxes_.empty() && !sameState(deferredCommand_, picture.texture)) sendDeferred();
  std::vector<float>& out = rimmed ? deferred_ : vertices_;
  if (rimmed) {
    // The first vertex is not known yet; sendDeferred() fills it in.
    if (deferredBoxes_.empty()) deferredCommand_ = stateFor(picture.texture, 0, true);
    deferredBoxes_.push_back(box);
  } else if (commands_.empty() || commands_.back().rimmed || !sameState(commands_.back(), picture.texture)) {
    // `first` counts vertices, not floats: after one quad, 144 floats give 6.
    commands_.push_back(
        stateFor(picture.texture, static_cast<GLint>(vertices_.size() / kVertexFloats), false));
  }
  const glm::vec4 rimColor = rim ? rim->color : glm::vec4(0.0f);
  const glm::vec2 plus = rim ? rim->plus : glm::vec2(0.0f), minus = rim ? rim->minus : glm::vec2(0.0f);
  auto put = [&](const Corner& c) {
    const float v[kVertexFloats] = {c.at.x,
                                    c.at.y,
                                    c.uv.x,
                                    c.uv.y,
                                    color.r,
                                    color.g,
                                    color.b,
                                    color.a,
                                    rimColor.r,
                                    rimColor.g,
                                    rimColor.b,
                                    rimColor.a,
                                    plus.x,
                                    plus.y,
                                    minus.x,
                                    minus.y,
                                    picture.clampMin.x,
                                    picture.clampMin.y,
                                    picture.clampMax.x,
                                    picture.clampMax.y,
                                    picture.uvMin.x,
                                    picture.uvMin.y,
                                    picture.uvMax.x,
                                    picture.uvMax.y};
    out.insert(out.end(), v, v + kVertexFloats);
  };
  // Separate triangles rather than a GL fan let unconnected shapes share one draw call. A quad
  // becomes 2 triangles, 6 vertices.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    put(corners[0]);
    put(corners[i]);
    put(corners[i + 1]);
  }
  (rimmed ? deferredCommand_ : commands_.back()).count += static_cast<GLsizei>(3 * (corners.size() - 2));
}

// Copies the clip as it is now, since clip() may change it long before the command is submitted.
GlUiQuads::Command GlUiQuads::stateFor(GLuint texture, GLint first, bool rimmed) const {
  Command c;
  c.first = first;
  c.texture = texture;
  c.rimmed = rimmed;
  c.clipped = clipped_;
  std::copy(scissor_, scissor_ + 4, c.scissor);
  return c;
}

// Without a clip the scissor numbers are leftovers from an earlier one and are not compared.
bool GlUiQuads::sameState(const Command& c, GLuint texture) const {
  return c.texture == texture && c.clipped == clipped_ &&
         (!clipped_ || std::equal(scissor_, scissor_ + 4, c.scissor));
}

// Moves the waiting texts behind everything recorded so far. The next plain shape then finds a
// rimmed command at the back and opens a new one, so it is drawn over them.
void GlUiQuads::sendDeferred() {
  if (deferredBoxes_.empty()) return;
  deferredCommand_.first = static_cast<GLint>(vertices_.size() / kVertexFloats);
  commands_.push_back(deferredCommand_);
  vertices_.insert(vertices_.end(), deferred_.begin(), deferred_.end());
  deferred_.clear();
  deferredBoxes_.clear();
}

// Affects only shapes recorded afterwards and makes no GL call. It replaces the previous clip;
// nested masks are intersected by the caller.
void GlUiQuads::clip(const Rect* rect) {
  if (!rect) {
    clipped_ = false;
    return;
  }
  // Rounded outwards so that partly covered pixels stay: 10.3 to 20.2 units at 2 pixels each
  // become pixels 20 to 41.
  const glm::vec2 lo = glm::floor(rect->min * pixelsPerUnit_);
  const glm::vec2 hi = glm::ceil(rect->max() * pixelsPerUnit_);
  clipped_ = true;
  scissor_[0] = static_cast<GLint>(lo.x);
  scissor_[1] = static_cast<GLint>(lo.y);
  // glScissor rejects negative sizes.
  scissor_[2] = static_cast<GLint>(std::max(hi.x - lo.x, 0.0f));
  scissor_[3] = static_cast<GLint>(std::max(hi.y - lo.y, 0.0f));
}

void GlUiQuads::submit() {
  sendDeferred();
  if (commands_.empty()) return;
  // Uploads since the last submit have bound their own textures.
  boundTexture_ = 0;
  // A still HUD sends the same vertices frame after frame; the buffer keeps the last ones.
  if (vertices_ != uploaded_) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    // Keeps what the buffer now holds for the next comparison and reuses the older storage, which
    // is cleared below.
    uploaded_.swap(vertices_);
  }
  for (const Command& c : commands_) {
    if (c.clipped != scissorOn_) {
      if (c.clipped)
        glEnable(GL_SCISSOR_TEST);
      else
        glDisable(GL_SCISSOR_TEST);
      scissorOn_ = c.clipped;
    }
    if (c.clipped && !std::equal(c.scissor, c.scissor + 4, boundScissor_)) {
      glScissor(c.scissor[0], c.scissor[1], c.scissor[2], c.scissor[3]);
      std::copy(c.scissor, c.scissor + 4, boundScissor_);
    }
    if (c.texture != boundTexture_) {
      glBindTexture(GL_TEXTURE_2D, c.texture);
      boundTexture_ = c.texture;
    }
    if (c.rimmed != usingRimmed_) {
      glUseProgram(c.rimmed ? rimmed_.id : plain_.id);
      usingRimmed_ = c.rimmed;
    }
    glDrawArrays(GL_TRIANGLES, c.first, c.count);
    ++drawCalls_;
  }
  // Recording can go on after a submit in mid-frame; vertex indices then start from 0 again.
  vertices_.clear();
  commands_.clear();
}

void GlUiQuads::end() {
  submit();
  // The count runs over all submits of the frame, so it is taken only here.
  lastDrawCalls_ = drawCalls_;
  drawCalls_ = 0;
  // A scissor left on would crop later drawing and clears, and with depth writes off a depth clear
  // would do nothing.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace sh
