#pragma once
#include <cstdio>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace sh {

// The text form of vectors in log lines: "(x.xx, y.yy, z.zz)", two decimals per component.
namespace vector_text_detail {
inline std::string component(float v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  // A value that rounds to zero reads "0.00", whatever its sign.
  if (std::string_view(buf) == "-0.00") return "0.00";
  return buf;
}
}  // namespace vector_text_detail

inline std::string vectorText(const glm::vec2& v) {
  using vector_text_detail::component;
  return "(" + component(v.x) + ", " + component(v.y) + ")";
}

inline std::string vectorText(const glm::vec3& v) {
  using vector_text_detail::component;
  return "(" + component(v.x) + ", " + component(v.y) + ", " + component(v.z) + ")";
}

inline std::string vectorText(const glm::vec4& v) {
  using vector_text_detail::component;
  return "(" + component(v.x) + ", " + component(v.y) + ", " + component(v.z) + ", " + component(v.w) + ")";
}

}  // namespace sh
