#pragma once
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

namespace sh::test {

/// Each component of `got` within `tolerance` of `want`.
inline void expectNear(const glm::vec3& got, const glm::vec3& want, float tolerance = 1e-4f,
                       const std::string& what = "") {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
  EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

}  // namespace sh::test
