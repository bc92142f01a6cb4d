#include "engine/render/backends/gl_shadow_map.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "engine/core/log.h"

namespace sh {

GlShadowMap::GlShadowMap() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // 16 bits hold the sun's depth over its 120 m to a couple of millimetres, and half the bytes
  // halve what clearing and reading the map cost a software rasterizer.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Log::error("No shadow map: the driver refuses a depth texture target; drawing without shadows");
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
  }
}

GlShadowMap::~GlShadowMap() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void GlShadowMap::aim(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& lightDirection) {
  // The ground a little ahead of the camera: the goal, the keeper and the penalty area.
  glm::vec3 centre = eye + forward * (kReach + 2.0f);
  centre.y = 0.0f;
  // Moving only in whole texels keeps the edges from crawling while the camera drifts.
  const float texel = 2.0f * kReach / static_cast<float>(kSize);
  // A texel is 32 m / 1024 = 0.03125 m, so x = 5.05 drops to 161 texels, 5.03125.
  centre.x = std::floor(centre.x / texel) * texel;
  centre.z = std::floor(centre.z / texel) * texel;
  // A nearly vertical light is parallel to +y and would leave the view without a sideways axis.
  const glm::vec3 up = std::abs(lightDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const float back = 80.0f;
  const glm::mat4 view = glm::lookAtRH(centre - lightDirection * back, centre, up);
  // The centre lies at depth 80, so casters count from 79 m towards the light to 40 m beyond it.
  const glm::mat4 projection = glm::orthoRH_NO(-kReach, kReach, -kReach, kReach, 1.0f, back + 40.0f);
  viewProjection_ = projection * view;
}

glm::mat4 GlShadowMap::lookupMatrix() const {
  const glm::mat4 bias =
      glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  return bias * viewProjection_;
}

// Call only when ok(): framebuffer 0 is the default one. The viewport stays changed afterwards.
void GlShadowMap::begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
  // glClear skips the depth buffer while depth writes are off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace sh
