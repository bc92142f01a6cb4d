/*
 * Plays trails and particle effects through simulated frames and checks how many points or
 * particles are left at each stage. Both are updated by the render system, which the fixture adds
 * to the world, so the counts move on as the loop runs. Clearing, playing and deactivating must
 * show at once, without a frame.
 */
#include <gtest/gtest.h>

#include "engine/render/backends/null_render_backend.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

class EffectsTest : public test::WorldTest {
 protected:
  EffectsTest() : render(world, backend) { world.addSystem(render); }
  // The world outlives render, so render is taken out first.
  ~EffectsTest() override { world.removeSystem(render); }
  NullRenderBackend backend;
  RenderSystem render;
};

TEST_F(EffectsTest, TrailKeepsRecentPositionsAndClears) {
  GameObject& ball = world.createObject("ball");
  TrailRenderer& trail = ball.addComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.05f;
  for (int i = 0; i < 10; ++i) {
    ball.transform().setPosition({0, 0, 0.1f * static_cast<float>(i)});
    loop.runFrames(1);
  }
  // Each move of 0.1 exceeds the minimum distance of 0.05, so every frame adds a point; the newest
  // has the highest index.
  EXPECT_EQ(trail.positionCount(), 10);
  EXPECT_FLOAT_EQ(trail.position(9).z, 0.9f);
  loop.runFrames(1);  // standing still adds nothing
  EXPECT_EQ(trail.positionCount(), 10);

  trail.clear();
  EXPECT_EQ(trail.positionCount(), 0);
  ball.transform().setPosition({0, 0, 5});
  loop.runFrames(1);
  ASSERT_EQ(trail.positionCount(), 1);
  EXPECT_FLOAT_EQ(trail.position(0).z, 5.0f);

  trail.emitting = false;
  // Longer than the trail's time of 0.5 s, so even the newest point expires.
  loop.simulate(0.6);  // points age away
  EXPECT_EQ(trail.positionCount(), 0);

  // Switched off, moved, switched on: no streak from where it was.
  trail.emitting = true;
  loop.runFrames(1);
  trail.setEnabled(false);
  ball.transform().setPosition({3, 0, 0});
  trail.setEnabled(true);
  loop.runFrames(1);
  ASSERT_EQ(trail.positionCount(), 1);
  EXPECT_FLOAT_EQ(trail.position(0).x, 3.0f);
}

TEST_F(EffectsTest, ParticleSystemPlaysEmitsAndStops) {
  GameObject& fx = world.createObject("fx");
  // The object is inactive while the component is added, so playOnAwake can be turned off before
  // it takes effect.
  fx.setActive(false);
  ParticleSystem& ps = fx.addComponent<ParticleSystem>();
  ps.playOnAwake = false;
  ps.emissionRate = 50;
  ps.startLifetime = 0.5f;
  fx.setActive(true);
  EXPECT_FALSE(ps.isPlaying());
  loop.simulate(0.2);
  EXPECT_EQ(ps.particleCount(), 0);

  ps.play();
  EXPECT_TRUE(ps.isPlaying());
  loop.simulate(0.2);
  // 50 a second for 0.2 s makes 10, give or take one for how the frames fall.
  EXPECT_NEAR(ps.particleCount(), 10, 1);

  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_GT(ps.particleCount(), 0);  // those out live on
  loop.simulate(0.6);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());

  // One cycle without looping, with a burst: it ends on its own once its particles are gone.
  ps.loop = false;
  ps.duration = 0.3f;
  ps.burstCount = 20;
  ps.play();
  // The burst comes out inside play() itself, as no frame has run yet.
  EXPECT_EQ(ps.particleCount(), 20);
  loop.simulate(0.35);
  // 0.35 s is past the duration of 0.3 s, so emission has ended, but the particles live for 0.5 s
  // and keep the effect playing.
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  loop.simulate(0.6);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);

  // Paused game time freezes the effect.
  ps.loop = true;
  ps.play();
  world.time().timeScale = 0.0f;
  loop.simulate(1.0);
  // Only the 20 of the burst: with time running, the emission rate would have added more and the
  // old ones would have died.
  EXPECT_EQ(ps.particleCount(), 20);
}

TEST_F(EffectsTest, PlayOnAwakeStartsWithTheObject) {
  GameObject& fx = world.createObject("fx");
  ParticleSystem& ps = fx.addComponent<ParticleSystem>();
  EXPECT_TRUE(ps.isPlaying());
  loop.simulate(0.5);
  EXPECT_GT(ps.particleCount(), 0);
  fx.setActive(false);
  EXPECT_FALSE(ps.isPlaying());
  // Deactivating drops the particles at once, whereas stop() lets them live out their time.
  EXPECT_EQ(ps.particleCount(), 0);
}

}  // namespace
}  // namespace sh
