#include "engine/render/backends/gl_render_backend.h"

#include "engine/platform/gl_api.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/backends/gl_lit_shaders.h"
#include "engine/render/backends/gl_mesh_cache.h"
#include "engine/render/backends/gl_shader.h"
#include "engine/render/backends/gl_shadow_map.h"
#include "engine/render/backends/gl_shadow_receivers.h"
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

// Frames an unused mesh or texture copy is kept for: a scene change frees the old scene's ones.
constexpr uint64_t kKeepFrames = 120;
// A software rasterizer's batch of colour-pass draws: in a match frame of some 50, a batch every
// 16 saved about a tenth of the frame; with the frame lighter, every 12 takes a little more.
constexpr int kDrawsPerHandOver = 12;

// The sun when the scene has no directional light: from above, behind the left shoulder.
const glm::vec3 kSunDirection = glm::normalize(glm::vec3(-0.32f, -0.77f, 0.56f));
const glm::vec3 kSunColor{1.0f, 0.96f, 0.84f};
// Linear light from the sky and bounced off the grass, for surfaces facing up and down.
const glm::vec3 kSky{0.34f, 0.38f, 0.46f};
const glm::vec3 kGround{0.12f, 0.14f, 0.10f};
constexpr float kFogDensity = 0.006f;
// Specular strength of a material without "_Glossiness": a soft sheen, no mirror.
constexpr float kSpecular = 0.08f;

bool behind(const DrawCall& draw) {
  return draw.renderer && draw.renderer->behindEverything;
}

Bounds worldBounds(const DrawCall& draw) {
  return draw.renderer ? draw.renderer->bounds() : draw.mesh->bounds.transformed(draw.model);
}

bool drawnUnlit(const Renderer* r) {
  return dynamic_cast<const SpriteRenderer*>(r) || dynamic_cast<const ParticleSystem*>(r) ||
         dynamic_cast<const TrailRenderer*>(r);
}

// Bilinear within the nearest mip level: a software rasterizer pays for each level it blends, and
// the seam between levels does not show on grass, boards and cords.
GLuint makeSampler(GLint wrap) {
  GLuint s = 0;
  glGenSamplers(1, &s);
  glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
  return s;
}

glm::vec3 srgbToLinear(glm::vec3 c) {
  for (int i = 0; i < 3; ++i)
    c[i] = c[i] <= 0.04045f ? c[i] / 12.92f : std::pow((c[i] + 0.055f) / 1.055f, 2.4f);
  return c;
}

// Only what changes between draws is tracked; a call that would set the state it already has is
// skipped.
struct StateCache {
  int blend = -1, cull = -1, depthTest = -1, depthWrite = -1;
  GLenum frontFace = 0;
  GLuint program = ~0u, texture = ~0u, sampler = ~0u;

  void setBlend(bool on) {
    if (blend == on) return;
    blend = on;
    if (on) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glDisable(GL_BLEND);
    }
  }
  void setCull(bool on) {
    if (cull == on) return;
    cull = on;
    on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
  }
  void setFrontFace(GLenum f) {
    if (frontFace == f) return;
    frontFace = f;
    glFrontFace(f);
  }
  void setDepthTest(bool on) {
    if (depthTest == on) return;
    depthTest = on;
    on ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  }
  void setDepthWrite(bool on) {
    if (depthWrite == on) return;
    depthWrite = on;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
  }
  void useProgram(GLuint p) {
    if (program == p) return;
    program = p;
    glUseProgram(p);
  }
  void bindTexture(GLuint t, GLuint s) {
    if (texture != t) glBindTexture(GL_TEXTURE_2D, t);
    if (sampler != s) glBindSampler(0, s);
    texture = t;
    sampler = s;
  }
  void forget() { *this = StateCache{}; }
};

}  // namespace

struct GlRenderBackend::Program {
  GLuint id = 0;
  GLint model = -1, normalMatrix = -1, viewProjection = -1, shadowMatrix = -1, boneCount = -1, bones = -1;
  GLint color = -1, texture = -1, shadowMap = -1, alphaCut = -1, specular = -1;
  GLint lightDirection = -1, lightColor = -1, sky = -1, ground = -1, fogColor = -1, fogSrgb = -1,
        fogDensity = -1;
  GLint eye = -1, usePalette = -1, palette = -1;
  /// The camera pass whose uniforms the program holds.
  uint64_t pass = 0;
  bool tried = false;

  void link(const std::string& vertex, const std::string& fragment, const char* label) {
    tried = true;
    id = gl::linkProgram(vertex.c_str(), fragment.c_str(), label);
    if (!id) return;
    auto at = [this](const char* name) { return glGetUniformLocation(id, name); };
    model = at("uModel");
    normalMatrix = at("uNormalMatrix");
    viewProjection = at("uViewProjection");
    shadowMatrix = at("uShadowMatrix");
    boneCount = at("uBoneCount");
    bones = at("uBones");
    color = at("uColor");
    texture = at("uTexture");
    shadowMap = at("uShadowMap");
    alphaCut = at("uAlphaCut");
    specular = at("uSpecular");
    lightDirection = at("uLightDirection");
    lightColor = at("uLightColor");
    sky = at("uSky");
    ground = at("uGround");
    fogColor = at("uFogColor");
    fogSrgb = at("uFogSrgb");
    fogDensity = at("uFogDensity");
    eye = at("uEye");
    usePalette = at("uUsePalette");
    palette = at("uPalette");
    glUseProgram(id);
    glUniform1i(texture, 0);
    glUniform1i(shadowMap, 1);
  }
};

// A camera's draws wait until the camera is done, so that the shadow map can be drawn first.
struct GlRenderBackend::Pending {
  DrawCall call;
  size_t skinStart = 0;
  uint32_t order = 0;
};

struct GlRenderBackend::Gl {
  // Variants by gl::ShaderFeature bits, linked when first wanted.
  Program lit[gl::kFeatureCombinations];
  Program depth[6];  // by cut-out and vertex stage (rigid, skinned, on one bone a vertex)
  // Sprites are clamped, so that their edges do not pick up the opposite edge; the rest repeats.
  GLuint repeat = makeSampler(GL_REPEAT);
  GLuint clamp = makeSampler(GL_CLAMP_TO_EDGE);
  GlMeshCache meshes;
  GlTextureCache textures;
  GlShadowMap shadow;
  GlShadowReceivers receivers;
  std::vector<GlShadowReceivers::Part> parts;
  StateCache state;
  std::vector<Pending> pending;
  std::vector<glm::mat4> skins;
  CameraView view;
  bool haveView = false;
  bool shadowDrawn = false;
  // The first camera's clear stands for the frame's: a software rasterizer pays for each clear
  // with a pass over every sample.
  bool cleared = false;
  // Cameras drawn over the frame without clearing its depth (see flushCamera), and the slice of
  // the depth range the camera being drawn has.
  int overlays = 0;
  float depthNear = 0.0f, depthFar = 1.0f;

  void depthRange(float nearest, float farthest) {
    depthNear = nearest;
    depthFar = farthest;
    glDepthRangef(nearest, farthest);
  }
  bool inShadowPass = false;
};

GlRenderBackend::GlRenderBackend(SizeSource drawableSize)
    : drawableSize_(std::move(drawableSize)), gl_(std::make_unique<Gl>()) {
  // Without it a backdrop camera's colour is only left as it is.
  canInvalidate_ = glHasInvalidate();
  handOverEvery_ = glIsSoftwareRasterizer() ? kDrawsPerHandOver : 0;
  GLfloat lineWidths[2] = {1.0f, 1.0f};
  glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, lineWidths);
  widestLine_ = std::max(lineWidths[1], 1.0f);
  // The variant with every feature stands for them all: if it fails, frames stay black.
  ok_ = program(gl::kFeatureCombinations - 1, false).id != 0 && program(0, true).id != 0 &&
        program(gl::kSkinned, true).id != 0;
  glUseProgram(0);
}

GlRenderBackend::~GlRenderBackend() {
  for (const Program& p : gl_->lit)
    if (p.id) glDeleteProgram(p.id);
  for (const Program& p : gl_->depth)
    if (p.id) glDeleteProgram(p.id);
  glDeleteSamplers(1, &gl_->repeat);
  glDeleteSamplers(1, &gl_->clamp);
}

GlRenderBackend::Program& GlRenderBackend::program(unsigned features, bool depthOnly) {
  const int stage = (features & gl::kSkinned) ? ((features & gl::kOneBone) ? 2 : 1) : 0;
  Program& p = depthOnly ? gl_->depth[((features & gl::kCutout) ? 1 : 0) + 2 * stage] : gl_->lit[features];
  if (!p.tried) {
    if (depthOnly)
      p.link(gl::litVertexShader(kMaxBones, kMaxSlots, features & (gl::kSkinned | gl::kOneBone)),
             gl::depthFragmentShader(features), "depth");
    else
      p.link(gl::litVertexShader(kMaxBones, kMaxSlots, features), gl::litFragmentShader(features), "lit");
    gl_->state.program = ~0u;  // linking leaves the new program in use
  }
  return p;
}

// What every draw of a camera pass shares, given to a variant the first time it draws in the pass.
void GlRenderBackend::usePass(Program& p) {
  gl_->state.useProgram(p.id);
  if (p.pass == pass_) return;
  p.pass = pass_;
  if (gl_->inShadowPass) {
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(gl_->shadow.lightViewProjection()));
    return;
  }
  const CameraView& view = gl_->view;
  glUniform3fv(p.lightDirection, 1, glm::value_ptr(lightDirection_));
  glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor_));
  glUniform3fv(p.sky, 1, glm::value_ptr(kSky));
  glUniform3fv(p.ground, 1, glm::value_ptr(kGround));
  glUniform1f(p.fogDensity, kFogDensity);
  const glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowLookup_));
  glUniform3fv(p.eye, 1, glm::value_ptr(view.position));
  // The far stands fade into the sky behind them.
  const glm::vec3 fog = srgbToLinear(glm::vec3(view.clearColor));
  glUniform3fv(p.fogColor, 1, glm::value_ptr(fog));
  glUniform3fv(p.fogSrgb, 1, glm::value_ptr(glm::vec3(view.clearColor)));
}

// Whether any of the draw's box lies on the ground the shadow map covers.
bool GlRenderBackend::inShadowMap(const DrawCall& draw) const {
  const Bounds b = worldBounds(draw);
  const glm::vec4 c = shadowLookup_ * glm::vec4(b.center, 1.0f);
  const glm::mat3 m(shadowLookup_);
  for (int axis = 0; axis < 2; ++axis) {
    const float reach = std::abs(m[0][axis]) * b.extents.x + std::abs(m[1][axis]) * b.extents.y +
                        std::abs(m[2][axis]) * b.extents.z;
    if (c[axis] + reach <= 0.0f || c[axis] - reach >= 1.0f) return false;
  }
  return true;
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
  // Whatever else drew in between (the UI) leaves the GL state unknown.
  gl_->state.forget();
  gl_->shadowDrawn = false;
  gl_->haveView = false;
  gl_->pending.clear();
  gl_->skins.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, std::max(size_.x, 0), std::max(size_.y, 0));
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl_->cleared = false;
  gl_->overlays = 0;
  sinceHandOver_ = 0;
  chooseLight(frame);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  // Lines (cords) keep about the width they have on a 720-pixel screen, as far as GL allows.
  const float lineWidth = std::clamp(
      std::floor(static_cast<float>(std::min(size_.x, size_.y)) / 720.0f + 0.25f), 1.0f, widestLine_);
  if (lineWidth != lineWidth_) glLineWidth(lineWidth);
  lineWidth_ = lineWidth;
}

void GlRenderBackend::beginCamera(const CameraView& view) {
  flushCamera();
  gl_->view = view;
  gl_->haveView = true;
}

void GlRenderBackend::drawMesh(const DrawCall& draw) {
  if (!ok_ || !draw.mesh || !draw.material || !gl_->haveView) return;
  Pending p{draw, gl_->skins.size(), static_cast<uint32_t>(gl_->pending.size())};
  gl_->skins.insert(gl_->skins.end(), draw.skin.begin(), draw.skin.end());
  gl_->pending.push_back(p);
}

bool GlRenderBackend::castsShadow(const DrawCall& draw) const {
  return !draw.material->transparent() && draw.renderer && draw.renderer->castShadows &&
         !drawnUnlit(draw.renderer);
}

void GlRenderBackend::drawShadows() {
  gl_->shadowDrawn = true;
  shadowsOn_ = false;
  if (!gl_->shadow.ok()) return;
  bool any = false;
  for (const Pending& p : gl_->pending) any = any || castsShadow(p.call);
  if (!any) return;
  const glm::vec3 forward = glm::normalize(glm::vec3(glm::inverse(gl_->view.view)[2]));
  gl_->shadow.aim(gl_->view.position, forward, lightDirection_);
  // Casters off the map's ground cast nothing it holds.
  shadowLookup_ = gl_->shadow.lookupMatrix();
  gl_->receivers.begin(shadowLookup_);
  gl_->shadow.begin();
  const float nearest = gl_->depthNear, farthest = gl_->depthFar;
  glDepthRangef(0.0f, 1.0f);
  ++pass_;
  gl_->inShadowPass = true;
  // Both faces, pushed back a little: thin shapes cast too, and lit faces do not shadow themselves.
  gl_->state.setCull(false);
  gl_->state.setBlend(false);
  gl_->state.setDepthTest(true);
  gl_->state.setDepthWrite(true);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  const int before = drawCalls_;
  for (size_t i = 0; i < gl_->pending.size();) {
    const size_t run = runLength(i, true);
    if (castsShadow(gl_->pending[i].call) && inShadowMap(gl_->pending[i].call)) {
      gl_->receivers.addCaster(worldBounds(gl_->pending[i].call));
      submit(i, run, true);
    }
    i += run;
  }
  gl_->inShadowPass = false;
  glDisable(GL_POLYGON_OFFSET_FILL);
  shadowDrawCalls_ += drawCalls_ - before;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, std::max(size_.x, 0), std::max(size_.y, 0));
  glDepthRangef(nearest, farthest);
  shadowsOn_ = true;
}

// Whatever no camera covers is black, not last frame's leftovers.
void GlRenderBackend::clearFrame(const glm::vec4& colour, bool colourToo) {
  gl_->state.setDepthWrite(true);
  if (colourToo) {
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // A clear is a pass over every sample on a software rasterizer; a tiled GPU told the colour is
    // not needed neither loads nor clears it.
    if (canInvalidate_) {
      const GLenum colourBuffer = GL_COLOR;
      glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &colourBuffer);
    }
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  gl_->cleared = true;
  gl_->overlays = 0;
  gl_->depthRange(kOverlayDepth, 1.0f);
}

void GlRenderBackend::flushCamera() {
  if (!gl_->haveView) return;
  gl_->haveView = false;
  if (!ok_) return;
  const CameraView& view = gl_->view;
  sortOpaque();
  // The first camera with something to cast shadows draws the map; the cameras over it (aim marks)
  // share it.
  if (!gl_->shadowDrawn) drawShadows();

  if (view.clear == CameraClear::SolidColor) {
    clearFrame(view.clearColor);
  } else if (view.clear == CameraClear::Backdrop) {
    clearFrame(view.clearColor, !backdropPending());
  } else if (!gl_->cleared) {
    clearFrame(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  } else if (view.clear == CameraClear::DepthOnly && !gl_->pending.empty()) {
    // Instead of clearing the depth in mid-frame (a pass over every sample on a software or tiled
    // rasterizer), a camera drawn over the others gets a nearer slice of the depth range, so that
    // all it draws passes in front of what is there.
    if (gl_->overlays == kMaxOverlays) {
      gl_->state.setDepthWrite(true);
      glClear(GL_DEPTH_BUFFER_BIT);
      gl_->overlays = 0;
      gl_->depthRange(kOverlayDepth, 1.0f);
    } else {
      const float far = kOverlayDepth / static_cast<float>(1 << gl_->overlays);
      ++gl_->overlays;
      gl_->depthRange(far * 0.5f, far);
    }
  }
  ++pass_;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, gl_->shadow.texture());
  glActiveTexture(GL_TEXTURE0);
  gl_->state.texture = ~0u;
  for (size_t i = 0; i < gl_->pending.size();) {
    const size_t run = runLength(i, false);
    submit(i, run, false);
    i += run;
  }
  gl_->pending.clear();
  gl_->skins.clear();
}

// An opaque draw around the eye, which covers the view, so that the colour need not be cleared.
bool GlRenderBackend::backdropPending() const {
  return std::any_of(gl_->pending.begin(), gl_->pending.end(), [](const Pending& p) {
    return p.call.depth >= kAroundEyeDepth && !p.call.material->transparent() &&
           p.call.material->getFloat("_Cutoff") <= 0.0f;
  });
}

// Opaque draws near to far, so that the depth test turns away what is hidden before it is shaded,
// but backdrops first and far to near, each painted over the ones beyond it; a renderer's slots
// stay together and in order, and the transparent ones keep their order.
void GlRenderBackend::sortOpaque() {
  auto& all = gl_->pending;
  const auto opaqueEnd =
      std::find_if(all.begin(), all.end(), [](const Pending& p) { return p.call.material->transparent(); });
  std::sort(all.begin(), opaqueEnd, [](const Pending& a, const Pending& b) {
    const bool backdropA = behind(a.call), backdropB = behind(b.call);
    if (backdropA != backdropB) return backdropA;
    if (a.call.depth != b.call.depth)
      return backdropA ? a.call.depth > b.call.depth : a.call.depth < b.call.depth;
    return a.order < b.order;
  });
}

// Slots of one renderer that differ only in colour are drawn at once, coloured from a palette.
size_t GlRenderBackend::runLength(size_t first, bool depthOnly) const {
  const auto& all = gl_->pending;
  const DrawCall& a = all[first].call;
  const Material& ma = *a.material;
  if (a.subMesh != 0 || ma.transparent() || ma.getFloat("_Cutoff") > 0.0f) return 1;
  const int slots = a.mesh->subMeshCount();
  if (slots < 2 || slots > kMaxSlots || first + static_cast<size_t>(slots) > all.size()) return 1;
  for (int k = 1; k < slots; ++k) {
    const DrawCall& b = all[first + static_cast<size_t>(k)].call;
    const Material& mb = *b.material;
    if (b.renderer != a.renderer || b.mesh != a.mesh || b.subMesh != k || mb.transparent() ||
        mb.getFloat("_Cutoff") > 0.0f)
      return 1;
    if (!depthOnly &&
        (mb.mainTexture() != ma.mainTexture() || mb.getFloat("_Glossiness") != ma.getFloat("_Glossiness")))
      return 1;
  }
  return static_cast<size_t>(slots);
}

void GlRenderBackend::submit(size_t first, size_t run, bool depthOnly) {
  const Pending& pending = gl_->pending[first];
  const DrawCall& draw = pending.call;
  const Mesh& mesh = *draw.mesh;
  const GlMeshCache::Entry& e = gl_->meshes.bind(mesh, frame_);
  if (!e.drawable) return;
  if (run > 1 && !e.has[GlMeshCache::kSlot]) {
    for (size_t k = 0; k < run; ++k) submit(first + k, 1, depthOnly);
    return;
  }
  const Material& m = *draw.material;
  const float alphaCut = m.getFloat("_Cutoff");
  const size_t skinCount = draw.skin.size();
  const bool skinned =
      skinCount > 0 && e.has[GlMeshCache::kBoneIndex] && skinCount <= static_cast<size_t>(kMaxBones);
  unsigned features = (alphaCut > 0.0f ? gl::kCutout : 0u) | (skinned ? gl::kSkinned : 0u) |
                      (skinned && e.oneBone ? gl::kOneBone : 0u);
  if (m.mainTexture()) features |= gl::kTextured;
  if (!depthOnly && e.has[GlMeshCache::kNormal] && !drawnUnlit(draw.renderer)) {
    features |= gl::kLit;
    if (m.getFloat(Material::kVertexLit) > 0.0f) features |= gl::kVertexLit;
    if (shadowsOn_ && (!draw.renderer || draw.renderer->receiveShadows) && inShadowMap(draw))
      features |= gl::kShadowed;
  }
  const SubMesh sub = mesh.subMesh(draw.subMesh);
  const int start = run > 1 ? 0 : std::clamp(sub.indexStart, 0, e.indexCount);
  const int corners = e.mode == GL_LINES ? 2 : 3;
  const int count =
      run > 1 ? e.indexCount : std::clamp(sub.indexCount, 0, e.indexCount - start) / corners * corners;
  if (count == 0) return;
  // Arrays the mesh lacks read one value for every vertex.
  if (!e.has[GlMeshCache::kNormal]) glVertexAttrib3f(GlMeshCache::kNormal, 0.0f, 0.0f, 0.0f);
  if (!e.has[GlMeshCache::kUv]) glVertexAttrib2f(GlMeshCache::kUv, 0.0f, 0.0f);
  if (!e.has[GlMeshCache::kColor]) glVertexAttrib4f(GlMeshCache::kColor, 1.0f, 1.0f, 1.0f, 1.0f);
  if (!e.has[GlMeshCache::kSlot]) glVertexAttrib1f(GlMeshCache::kSlot, 0.0f);

  glm::mat4 model = draw.model;
  int bones = 0;
  if (skinCount > 0) {
    if (skinned) {
      bones = static_cast<int>(skinCount);
    } else {
      // Unbent where the renderer is: the skinned model matrix is the identity.
      if (!warnedBones_)
        Log::error("Mesh " + mesh.name + " is drawn unbent: " + std::to_string(skinCount) +
                   " bones (at most " + std::to_string(kMaxBones) + "), " +
                   (e.has[GlMeshCache::kBoneIndex] ? "with" : "without") + " bone weights");
      warnedBones_ = true;
      if (draw.renderer) model = draw.renderer->transform().localToWorldMatrix();
    }
  }
  const glm::mat3 linear(model);
  const float det = glm::determinant(linear);

  // A large receiver takes the shadow tap only on its patches where a shadow can fall. Not blended
  // or cut-out ones: sorting their triangles into patches would change what shows through. Lines
  // have no triangles to sort.
  gl_->parts.assign(1, {start, count, (features & gl::kShadowed) != 0});
  const std::vector<GlShadowReceivers::Part>* parts = &gl_->parts;
  if ((features & gl::kShadowed) && !m.transparent() && alphaCut <= 0.0f && start == 0 &&
      count == e.indexCount && e.mode == GL_TRIANGLES) {
    const std::vector<MeshChunk>& chunks = gl_->meshes.chunks(mesh, frame_);
    if (!chunks.empty()) parts = &gl_->receivers.split(chunks, model, gl_->view.projection * gl_->view.view);
  }
  for (const GlShadowReceivers::Part& part : *parts)
    submitPart(first, run, depthOnly, part.shadowed ? features : features & ~gl::kShadowed, model, det, bones,
               part.indexStart, part.indexCount, e.mode);
}

void GlRenderBackend::submitPart(size_t first, size_t run, bool depthOnly, unsigned features,
                                 const glm::mat4& model, float det, int bones, int start, int count,
                                 unsigned mode) {
  const Pending& pending = gl_->pending[first];
  const Material& m = *pending.call.material;
  const float alphaCut = m.getFloat("_Cutoff");
  Program& p = program(features, depthOnly);
  if (!p.id) return;
  usePass(p);
  if (features & gl::kSkinned) {
    glUniformMatrix4fv(p.bones, bones, GL_FALSE, glm::value_ptr(gl_->skins[pending.skinStart]));
    glUniform1i(p.boneCount, bones);
  }
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));

  const GLuint texture = gl_->textures.get(m.mainTexture(), frame_);
  const GLuint sampler =
      dynamic_cast<const SpriteRenderer*>(pending.call.renderer) ? gl_->clamp : gl_->repeat;
  if (depthOnly) {
    glUniform1f(p.alphaCut, alphaCut);
    if (alphaCut > 0.0f) {
      glUniform4fv(p.color, 1, glm::value_ptr(m.color()));
      gl_->state.bindTexture(texture, sampler);
    }
  } else {
    const glm::mat3 linear(model);
    const glm::mat3 normalMatrix = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    if (run > 1) {
      glm::vec4 palette[kMaxSlots];
      for (size_t k = 0; k < run; ++k) palette[k] = gl_->pending[first + k].call.material->color();
      glUniform4fv(p.palette, static_cast<GLsizei>(run), glm::value_ptr(palette[0]));
      glUniform4f(p.color, 1.0f, 1.0f, 1.0f, 1.0f);
    } else {
      glUniform4fv(p.color, 1, glm::value_ptr(m.color()));
    }
    glUniform1i(p.usePalette, run > 1 ? 1 : 0);
    glUniform1f(p.alphaCut, alphaCut);
    glUniform1f(p.specular, kSpecular + m.getFloat("_Glossiness"));
    gl_->state.bindTexture(texture, sampler);

    // Alpha-tested surfaces (a net of cords) are seen from both sides like blended ones.
    if (m.transparent() || alphaCut > 0.0f) {
      gl_->state.setCull(false);
    } else {
      gl_->state.setCull(true);
      // A mirroring transform turns the winding over.
      gl_->state.setFrontFace(bones == 0 && det < 0.0f ? GL_CCW : GL_CW);
    }
    // Sorted far to near already; blended surfaces write no depth.
    gl_->state.setBlend(m.transparent());
    const bool backdrop = behind(pending.call) && !m.transparent();
    gl_->state.setDepthTest(!backdrop);
    gl_->state.setDepthWrite(!m.transparent() && !backdrop);
  }
  glDrawElements(mode, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<uintptr_t>(start) * sizeof(uint32_t)));
  ++drawCalls_;
  if (!depthOnly && handOverEvery_ > 0 && ++sinceHandOver_ == handOverEvery_) {
    glFlush();
    sinceHandOver_ = 0;
  }
}

void GlRenderBackend::endFrame() {
  flushCamera();
  if (!gl_->cleared) clearFrame(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  gl_->depthRange(0.0f, 1.0f);
  lastDrawCalls_ = drawCalls_ - shadowDrawCalls_;
  lastShadowDrawCalls_ = shadowDrawCalls_;
  drawCalls_ = shadowDrawCalls_ = 0;
  // Whatever draws next (the UI) samples with its textures' own settings.
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (frame_ % 60 == 0) {
    gl_->meshes.evictUnused(frame_, kKeepFrames);
    gl_->textures.evictUnused(frame_, kKeepFrames);
  }
  if (!glErrorCheckDue(frame_)) return;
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
