// Penalties on a slow device: frames far longer than a physics step, where the taker's foot
// crosses the whole ball between two frames. Each penalty must still get its one kick and outcome.
#include <gtest/gtest.h>

#include <vector>

#include "tests/flows/match_fixture.h"

namespace sh {
namespace {

class SlowFramesTest : public test::MatchTest {
 protected:
  std::vector<float> frames;
  size_t next = 0;

  void frame() {
    world().frame(frames[next]);
    next = (next + 1) % frames.size();
  }
  /// Frames until `done` holds or `seconds` of game time have passed.
  template <class F>
  bool playUntil(F&& done, double seconds) {
    const double until = world().time().time + seconds;
    while (!done()) {
      if (world().time().time > until) return false;
      frame();
    }
    return true;
  }
};

TEST_F(SlowFramesTest, EveryPenaltyIsKickedOnceAndCounted) {
  struct Case {
    const char* name;
    std::vector<float> frames;
  };
  // The uneven mix has frames of no step, of one, and up to the longest a frame may be.
  const Case cases[] = {
      {"8 frames a second", {1.0f / 8.0f}},
      {"5 frames a second", {1.0f / 5.0f}},
      // The foot's arc dips to the ball between two such frames while the chord passes above it.
      {"under 4 frames a second", {0.29f}},
      {"uneven", {0.2f, 0.05f, 1.0f / 60.0f, 0.125f, 0.29f, 0.09f, 0.01f, 1.0f / 3.0f, 0.11f, 0.16f}},
  };
  constexpr int kPenalties = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterFirstPenalty();
    frames = c.frames;
    next = 0;
    const int touchesBefore = log.count("KICK MOMENT: FootR"), kicksBefore = log.count("Ball: Kicked");
    for (int shot = 0; shot < kPenalties; ++shot) {
      SCOPED_TRACE("shot " + std::to_string(shot));
      ASSERT_EQ(scene(), "Action");
      ASSERT_EQ(manager().shotNum, shot);
      // The run-up starts 2.8 s in at the latest and lasts about a second.
      ASSERT_TRUE(playUntil([&] { return director().ballKicked; }, 6.0)) << "no kick";
      ASSERT_TRUE(playUntil([&] { return manager().shotNum == shot + 1; }, 6.0)) << "no next penalty";
      EXPECT_EQ(manager().shotsList.size(), static_cast<size_t>(shot + 1));
    }
    EXPECT_EQ(log.count("KICK MOMENT: FootR") - touchesBefore, kPenalties);
    EXPECT_EQ(log.count("Ball: Kicked") - kicksBefore, kPenalties);
  }
}

}  // namespace
}  // namespace sh
