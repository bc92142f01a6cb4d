#include "engine/ui/backends/gl_ui_quads.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/log.h"

namespace sh {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

const char* kFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// A radial fill's fan: centre, start, four corners, end, as x, y, u, v.
constexpr size_t kMaxFanFloats = 7 * 4;
// A batched vertex: x, y, u, v, r, g, b, a.
constexpr GLsizei kVertexFloats = 8;

// 3.30 core takes the ES bodies as they are, precision statements included.
GLuint compile(GLenum stage, const char* body) {
  const GLuint shader = glCreateShader(stage);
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

GLuint link() {
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertex);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragment);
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
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return program;
}

}  // namespace

GlUiQuads::GlUiQuads() : program_(link()) {
  if (program_) {
    screen_ = glGetUniformLocation(program_, "uScreen");
    sampler_ = glGetUniformLocation(program_, "uTexture");
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  constexpr GLsizei stride = kVertexFloats * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  const Texture white{"white", 1, 1, {255, 255, 255, 255}};
  white_ = upload(white, 0);
}

GlUiQuads::~GlUiQuads() {
  if (program_) glDeleteProgram(program_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &white_);
}

GLuint GlUiQuads::upload(const Texture& image, GLuint name) {
  if (!name) glGenTextures(1, &name);
  const size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> bottomUp(image.rgba.size());
  for (int y = 0; y < image.height; ++y)
    std::copy_n(image.rgba.data() + static_cast<size_t>(image.height - 1 - y) * row, row,
                bottomUp.data() + static_cast<size_t>(y) * row);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

void GlUiQuads::begin(glm::ivec2 framebuffer, glm::vec2 screen) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, framebuffer.x, framebuffer.y);
  pixelsPerUnit_ = glm::vec2(framebuffer) / glm::max(screen, glm::vec2(1.0f));
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(screen_, screen.x, screen.y);
  glUniform1i(sampler_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  batch_.clear();
  batchTexture_ = 0;
}

void GlUiQuads::draw(const Rect& r, GLuint texture, const glm::vec4& color) {
  const glm::vec2 lo = r.min, hi = r.max();
  const float v[16] = {lo.x, lo.y, 0.0f, 0.0f, hi.x, lo.y, 1.0f, 0.0f,
                       hi.x, hi.y, 1.0f, 1.0f, lo.x, hi.y, 0.0f, 1.0f};
  drawFan(v, texture, color);
}

void GlUiQuads::drawRadial(const Rect& r, float fill, GLuint texture, const glm::vec4& color) {
  if (fill >= 1.0f) return draw(r, texture, color);
  if (!(fill > 0.0f)) return;
  // In the unit square around the centre, a ray at angle a (clockwise from up) meets the edge at
  // its direction scaled so the larger coordinate is 1; corners sit at odd eighths of a turn.
  float v[kMaxFanFloats];
  size_t n = 0;
  auto add = [&](glm::vec2 p) {
    const glm::vec2 uv = (p + 1.0f) * 0.5f;
    const glm::vec2 at = r.min + uv * r.size;
    v[n++] = at.x;
    v[n++] = at.y;
    v[n++] = uv.x;
    v[n++] = uv.y;
  };
  auto edge = [](float turns) {
    const float a = turns * 6.2831853f;
    const glm::vec2 d(std::sin(a), std::cos(a));
    return d / std::max(std::abs(d.x), std::abs(d.y));
  };
  add(glm::vec2(0.0f));
  add(edge(0.0f));
  for (float corner = 0.125f; corner < fill; corner += 0.25f) add(edge(corner));
  add(edge(fill));
  drawFan(std::span<const float>(v, n), texture, color);
}

// Fans become triangles in the batch; the batch is drawn when the texture changes or at the end,
// so that the painter's order (and so what covers what) is kept.
void GlUiQuads::drawFan(std::span<const float> vertices, GLuint texture, const glm::vec4& color) {
  if (texture != batchTexture_) flush();
  batchTexture_ = texture;
  const size_t corners = vertices.size() / 4;
  auto put = [&](size_t i) {
    batch_.insert(batch_.end(), vertices.begin() + static_cast<std::ptrdiff_t>(i * 4),
                  vertices.begin() + static_cast<std::ptrdiff_t>(i * 4 + 4));
    batch_.insert(batch_.end(), {color.r, color.g, color.b, color.a});
  };
  for (size_t i = 1; i + 1 < corners; ++i) {
    put(0);
    put(i);
    put(i + 1);
  }
}

void GlUiQuads::flush() {
  if (batch_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(float)), batch_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size() / kVertexFloats));
  ++drawCalls_;
  batch_.clear();
}

void GlUiQuads::clip(const Rect* rect) {
  flush();  // what is batched was meant for the clip before
  if (!rect) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const glm::vec2 lo = glm::floor(rect->min * pixelsPerUnit_);
  const glm::vec2 hi = glm::ceil(rect->max() * pixelsPerUnit_);
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y),
            static_cast<GLsizei>(std::max(hi.x - lo.x, 0.0f)),
            static_cast<GLsizei>(std::max(hi.y - lo.y, 0.0f)));
}

void GlUiQuads::end() {
  flush();
  lastDrawCalls_ = drawCalls_;
  drawCalls_ = 0;
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace sh
