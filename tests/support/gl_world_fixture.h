#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/offscreen_gl.h"
#include "engine/render/backends/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// A world drawn through the GL backend into a small offscreen frame; skipped where there is no
// offscreen OpenGL ES 3 context.
class GlWorldTest : public WorldTest {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    std::string why;
    gl = OffscreenGl::open(kSize, kSize, why);
    if (!gl) GTEST_SKIP() << "No offscreen OpenGL ES 3 context: " << why;
    loop.setScreen(kSize, kSize);
    backend = std::make_unique<GlRenderBackend>([] { return glm::ivec2(kSize); });
    render = std::make_unique<RenderSystem>(world, *backend);
    world.addSystem(*render);
  }
  void TearDown() override {
    if (render) world.removeSystem(*render);
  }

  std::unique_ptr<OffscreenGl> gl;
  std::unique_ptr<GlRenderBackend> backend;
  std::unique_ptr<RenderSystem> render;
};

}  // namespace sh::test
