/*
 * Checks when routines resume and what ends them. Each Sequencer routine appends to steps as it
 * passes a wait, so the contents of steps after a stretch of simulated time show how far it got.
 * Starting a routine runs it up to its first wait; the frame loop then carries it on.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

class Sequencer : public Component {
 public:
  std::vector<std::string> steps;
  Routine gameTime() {
    steps.push_back("begin");
    co_await wait::seconds(1.0);
    steps.push_back("after 1 s");
  }
  Routine realTime() {
    co_await wait::realSeconds(0.5);
    steps.push_back("real 0.5 s");
  }
  Routine frames() {
    co_await wait::nextFrame();
    steps.push_back("next frame");
    co_await wait::endOfFrame();
    steps.push_back("end of frame");
  }
  Routine inner() {
    co_await wait::seconds(0.1);
    steps.push_back("inner");
  }
  Routine outer() {
    co_await inner();
    steps.push_back("outer");
  }
  // Stopping from within does not cut the body short: it runs on to its next co_await, so "two" is
  // recorded, and is not resumed after that.
  Routine selfStopping() {
    steps.push_back("one");
    co_await wait::nextFrame();
    stopAllRoutines();
    steps.push_back("two");
    co_await wait::nextFrame();
    steps.push_back("never");
  }
};

class RoutineTest : public test::WorldTest {
 protected:
  // The initializer uses world, which is ready because the base fixture is constructed first.
  Sequencer& seq = world.createObject("s").addComponent<Sequencer>();
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsInGameTime) {
  seq.startRoutine(seq.gameTime());
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"begin"}));
  loop.simulate(0.9);
  EXPECT_EQ(seq.steps.size(), 1u);
  // This brings the total to 1.1 s, past the 1.0 s wait.
  loop.simulate(0.2);
  EXPECT_EQ(seq.steps.back(), "after 1 s");
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
  world.time().timeScale = 0.0f;
  seq.startRoutine(seq.gameTime());
  seq.startRoutine(seq.realTime());
  loop.simulate(3.0);
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"begin", "real 0.5 s"}));
  // The 3 s spent at scale zero did not count towards the game wait, which still needs its full
  // second.
  world.time().timeScale = 1.0f;
  loop.simulate(1.1);
  EXPECT_EQ(seq.steps.back(), "after 1 s");
}

TEST_F(RoutineTest, FrameWaitsAndNestedRoutines) {
  seq.startRoutine(seq.frames());
  // A single frame is enough for both waits, since the end of the frame comes after the point
  // where nextFrame() resumes.
  world.frame(1 / 60.f);
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"next frame", "end of frame"}));
  seq.steps.clear();
  seq.startRoutine(seq.outer());
  loop.simulate(0.2);
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(RoutineTest, EndsWithItsObjectOrWhenStopped) {
  seq.startRoutine(seq.gameTime());
  seq.gameObject().setActive(false);
  loop.simulate(1.5);
  EXPECT_EQ(seq.steps.size(), 1u);
  seq.gameObject().setActive(true);
  seq.steps.clear();
  seq.startRoutine(seq.selfStopping());
  loop.runFrames(4);
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"one", "two"}));
  seq.startRoutine(seq.gameTime());
  world.destroy(seq.gameObject());
  loop.simulate(2.0);
  // The count is for the whole world, so zero covers the routines stopped earlier in this test
  // too.
  EXPECT_EQ(world.runningRoutines(), 0);
}

}  // namespace
}  // namespace sh
