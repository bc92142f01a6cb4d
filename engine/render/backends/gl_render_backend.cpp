#include "engine/render/backends/gl_render_backend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/backends/gl_mesh_cache.h"
#include "engine/render/backends/gl_shader.h"
#include "engine/render/backends/gl_texture_cache.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace sh {
namespace {

// The bone array's length goes in front (see vertexShader).
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBoneIndex;
layout(location = 5) in vec4 aBoneWeight;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform int uBoneCount;
uniform mat4 uBones[MAX_BONES];
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
mat4 bone(float index) {
  return uBones[clamp(int(index + 0.5), 0, uBoneCount - 1)];
}
void main() {
  vec4 world;
  vec3 normal;
  if (uBoneCount > 0) {
    mat4 skin = bone(aBoneIndex.x) * aBoneWeight.x + bone(aBoneIndex.y) * aBoneWeight.y +
                bone(aBoneIndex.z) * aBoneWeight.z + bone(aBoneIndex.w) * aBoneWeight.w;
    world = skin * vec4(aPosition, 1.0);
    normal = mat3(skin) * aNormal;
  } else {
    world = uModel * vec4(aPosition, 1.0);
    normal = uNormalMatrix * aNormal;
  }
  gl_Position = uViewProjection * world;
  vNormal = normal;
  vUv = aUv;
  vColor = aColor;
}
)";

const char* kFragment = R"(
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = uColor * vColor * texture(uTexture, vUv);
  vec3 light = vec3(1.0);
  float len = length(vNormal);
  // A mesh without normals reads zero here and is drawn unlit.
  if (uLit && len > 0.01) {
    light = uAmbient + uLightColor * max(dot(vNormal / len, -uLightDirection), 0.0);
  }
  fragColor = vec4(base.rgb * light, base.a);
}
)";

std::string vertexShader(int maxBones) {
  return "#define MAX_BONES " + std::to_string(maxBones) + "\n" + kVertex;
}

// Frames an unused mesh or texture copy is kept for: a scene change frees the old scene's ones.
constexpr uint64_t kKeepFrames = 120;

// The sun when the scene has no directional light: from above, behind the left shoulder.
const glm::vec3 kSunDirection = glm::normalize(glm::vec3(-0.32f, -0.77f, 0.56f));
const glm::vec3 kSunColor{1.0f, 0.96f, 0.84f};
const glm::vec3 kAmbient{0.42f, 0.43f, 0.46f};

bool drawnUnlit(const Renderer* r) {
  return dynamic_cast<const SpriteRenderer*>(r) || dynamic_cast<const ParticleSystem*>(r) ||
         dynamic_cast<const TrailRenderer*>(r);
}

GLuint makeSampler(GLint wrap) {
  GLuint s = 0;
  glGenSamplers(1, &s);
  glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
  return s;
}

}  // namespace

struct GlRenderBackend::Gl {
  GLuint program = 0;
  GLint model = -1, normalMatrix = -1, viewProjection = -1, boneCount = -1, bones = -1;
  GLint color = -1, texture = -1, lit = -1, lightDirection = -1, lightColor = -1, ambient = -1;
  // Sprites are clamped, so that their edges do not pick up the opposite edge; the rest repeats.
  GLuint repeat = makeSampler(GL_REPEAT);
  GLuint clamp = makeSampler(GL_CLAMP_TO_EDGE);
  GlMeshCache meshes;
  GlTextureCache textures;
};

GlRenderBackend::GlRenderBackend(SizeSource drawableSize)
    : drawableSize_(std::move(drawableSize)), gl_(std::make_unique<Gl>()) {
  gl_->program = gl::linkProgram(vertexShader(kMaxBones).c_str(), kFragment, "lit");
  const GLuint p = gl_->program;
  if (!p) return;
  gl_->model = glGetUniformLocation(p, "uModel");
  gl_->normalMatrix = glGetUniformLocation(p, "uNormalMatrix");
  gl_->viewProjection = glGetUniformLocation(p, "uViewProjection");
  gl_->boneCount = glGetUniformLocation(p, "uBoneCount");
  gl_->bones = glGetUniformLocation(p, "uBones");
  gl_->color = glGetUniformLocation(p, "uColor");
  gl_->texture = glGetUniformLocation(p, "uTexture");
  gl_->lit = glGetUniformLocation(p, "uLit");
  gl_->lightDirection = glGetUniformLocation(p, "uLightDirection");
  gl_->lightColor = glGetUniformLocation(p, "uLightColor");
  gl_->ambient = glGetUniformLocation(p, "uAmbient");
}

GlRenderBackend::~GlRenderBackend() {
  if (gl_->program) glDeleteProgram(gl_->program);
  glDeleteSamplers(1, &gl_->repeat);
  glDeleteSamplers(1, &gl_->clamp);
}

void GlRenderBackend::chooseLight(const FrameInfo& frame) {
  lightDirection_ = kSunDirection;
  lightColor_ = kSunColor;
  for (const Light* light : frame.lights) {
    if (light->type != LightType::Directional) continue;
    const glm::vec3 forward = light->transform().forward();
    if (glm::length(forward) < 1e-6f) continue;
    lightDirection_ = glm::normalize(forward);
    lightColor_ = glm::vec3(light->color) * light->intensity;
    return;
  }
}

void GlRenderBackend::beginFrame(const FrameInfo& frame) {
  ++frame_;
  size_ = drawableSize_ ? drawableSize_() : glm::ivec2(frame.width, frame.height);
  if (size_.x <= 0 || size_.y <= 0) size_ = {frame.width, frame.height};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, std::max(size_.x, 0), std::max(size_.y, 0));
  // Whatever no camera covers is black, not last frame's leftovers.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  chooseLight(frame);
  if (!gl_->program) return;  // the shader's failure is logged; frames stay black
  glUseProgram(gl_->program);
  glUniform3fv(gl_->lightDirection, 1, glm::value_ptr(lightDirection_));
  glUniform3fv(gl_->lightColor, 1, glm::value_ptr(lightColor_));
  glUniform3fv(gl_->ambient, 1, glm::value_ptr(kAmbient));
  glUniform1i(gl_->texture, 0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
}

void GlRenderBackend::beginCamera(const CameraView& view) {
  viewProjection_ = view.projection * view.view;
  if (gl_->program) {
    glUseProgram(gl_->program);
    glUniformMatrix4fv(gl_->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  }
  glDepthMask(GL_TRUE);
  if (view.clear == CameraClear::SolidColor) {
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (view.clear == CameraClear::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
}

void GlRenderBackend::drawMesh(const DrawCall& draw) {
  if (!gl_->program || !draw.mesh || !draw.material) return;
  const Mesh& mesh = *draw.mesh;
  const GlMeshCache::Entry& e = gl_->meshes.bind(mesh, frame_);
  if (!e.drawable) return;
  const SubMesh sub = mesh.subMesh(draw.subMesh);
  const int start = std::clamp(sub.indexStart, 0, e.indexCount);
  const int count = std::clamp(sub.indexCount, 0, e.indexCount - start) / 3 * 3;
  if (count == 0) return;

  // Arrays the mesh lacks read one value for every vertex.
  if (!e.has[GlMeshCache::kNormal]) glVertexAttrib3f(GlMeshCache::kNormal, 0.0f, 0.0f, 0.0f);
  if (!e.has[GlMeshCache::kUv]) glVertexAttrib2f(GlMeshCache::kUv, 0.0f, 0.0f);
  if (!e.has[GlMeshCache::kColor]) glVertexAttrib4f(GlMeshCache::kColor, 1.0f, 1.0f, 1.0f, 1.0f);

  glm::mat4 model = draw.model;
  int bones = 0;
  if (!draw.skin.empty()) {
    if (e.has[GlMeshCache::kBoneIndex] && draw.skin.size() <= static_cast<size_t>(kMaxBones)) {
      bones = static_cast<int>(draw.skin.size());
      glUniformMatrix4fv(gl_->bones, bones, GL_FALSE, glm::value_ptr(draw.skin[0]));
    } else {
      // Unbent where the renderer is: the skinned model matrix is the identity.
      if (!warnedBones_)
        Log::error("Mesh " + mesh.name + " is drawn unbent: " + std::to_string(draw.skin.size()) +
                   " bones (at most " + std::to_string(kMaxBones) + "), " +
                   (e.has[GlMeshCache::kBoneIndex] ? "with" : "without") + " bone weights");
      warnedBones_ = true;
      if (draw.renderer) model = draw.renderer->transform().localToWorldMatrix();
    }
  }
  glUniform1i(gl_->boneCount, bones);
  const glm::mat3 linear(model);
  const float det = glm::determinant(linear);
  const glm::mat3 normalMatrix = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
  glUniformMatrix4fv(gl_->model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(gl_->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));

  const Material& m = *draw.material;
  glUniform4fv(gl_->color, 1, glm::value_ptr(m.color()));
  glUniform1i(gl_->lit, drawnUnlit(draw.renderer) ? 0 : 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gl_->textures.get(m.mainTexture(), frame_));
  glBindSampler(0, dynamic_cast<const SpriteRenderer*>(draw.renderer) ? gl_->clamp : gl_->repeat);

  if (m.transparent()) {
    // Seen from both sides, like the sprites and effects that use it; sorted far to near already.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A mirroring transform turns the winding over.
    glFrontFace(bones == 0 && det < 0.0f ? GL_CCW : GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<uintptr_t>(start) * sizeof(uint32_t)));
}

void GlRenderBackend::endFrame() {
  // Whatever draws next (the UI) samples with its textures' own settings.
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (frame_ % 60 == 0) {
    gl_->meshes.evictUnused(frame_, kKeepFrames);
    gl_->textures.evictUnused(frame_, kKeepFrames);
  }
  // Reported once per kind of error: a broken state would otherwise flood the log every frame.
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR && error != lastError_) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04x", error);
    Log::error(std::string("GL error ") + hex + " while drawing the scene");
  }
  if (error != GL_NO_ERROR) lastError_ = error;
}

bool GlRenderBackend::readPixels(Texture& out) {
  const glm::ivec2 size = drawableSize_ ? drawableSize_() : size_;
  if (size.x <= 0 || size.y <= 0) return false;
  const size_t row = static_cast<size_t>(size.x) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(size.y));
  // Errors of the drawing were reported at the end of the frame; only the read's own count here.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  if (glGetError() != GL_NO_ERROR) return false;
  out.width = size.x;
  out.height = size.y;
  out.rgba.resize(bottomUp.size());
  for (int y = 0; y < size.y; ++y)
    std::copy_n(bottomUp.data() + static_cast<size_t>(size.y - 1 - y) * row, row,
                out.rgba.data() + static_cast<size_t>(y) * row);
  // The screen is opaque whatever blending left in the framebuffer's alpha.
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return true;
}

}  // namespace sh
