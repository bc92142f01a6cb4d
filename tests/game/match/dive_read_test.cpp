#include <gtest/gtest.h>

#include "game/match/dive_grade.h"
#include "game/match/dive_read.h"

namespace sh {
namespace {

TEST(DiveGrade, FromMarkerAndCrossing) {
  struct Case {
    std::optional<float> marker;
    float crossing;
    const char* grade;
  };
  const std::vector<Case> cases = {
      {std::nullopt, 1.0f, "NO DIVE"}, {1.0f, 1.5f, "PERFECT READ"},  // exactly 0.5 m
      {1.0f, 1.51f, "CLOSE"},          {-1.0f, -2.2f, "CLOSE"},
      {0.2f, -0.2f, "PERFECT READ"},  // across the middle but on the ball
      {0.5f, -0.5f, "CLOSE"},          {2.0f, -2.0f, "WRONG SIDE"},
      {0.2f, 3.0f, "MISREAD"},  // the right half, far from the ball
      {0.0f, 3.0f, "MISREAD"},  // a dive at the middle is on neither side
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    EXPECT_STREQ(diveGradeText(gradeDive(c.marker, c.crossing)), c.grade);
  }
}

TEST(DiveRead, CrossingCarriesTheFlightOnToTheLine) {
  auto crossing = DiveRead::crossingOf({0.0f, 1.0f, 40.0f}, {1.0f, 2.0f, 10.0f}, 50.0f);
  ASSERT_TRUE(crossing);
  EXPECT_NEAR(crossing->x, 1.0f, 1e-5f);
  EXPECT_NEAR(crossing->y, 1.0f + 2.0f - 0.5f * 9.81f, 1e-4f);
  EXPECT_FALSE(DiveRead::crossingOf({0.0f, 1.0f, 40.0f}, {1.0f, 2.0f, -1.0f}, 50.0f)) << "going away";
}

}  // namespace
}  // namespace sh
