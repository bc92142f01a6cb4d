#include "content/shirt_number.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace sh::content {
namespace {

// Kit numbers are blocky: each digit is three columns by five rows of cells, drawn from the top.
constexpr const char* kDigits[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};

// The shirt's back at rest: an upright elliptic cylinder round the chest (see the body's parts).
constexpr float kChestHalfWidth = 0.2f;
constexpr float kChestHalfDepth = 0.12f;
constexpr float kLift = 0.005f;  // off the cloth, clear of the facets of the rounded chest
constexpr float kTop = 1.395f;
constexpr float kCellWidth = 0.038f;
constexpr float kCellHeight = 0.045f;
constexpr float kDigitGap = 0.018f;

// A point of the print at height y, `x` across the back (the player faces +z, so the back is -z).
glm::vec3 onBack(float x, float y, glm::vec3& normal) {
  const float u = std::fmin(std::fabs(x) / kChestHalfWidth, 0.99f);
  const float z = -kChestHalfDepth * std::sqrt(1.0f - u * u);
  normal = glm::normalize(
      glm::vec3(x / (kChestHalfWidth * kChestHalfWidth), 0.0f, z / (kChestHalfDepth * kChestHalfDepth)));
  return glm::vec3(x, y, z) + normal * kLift;
}

void addCell(Mesh& m, float left, float top) {
  const float right = left + kCellWidth, bottom = top - kCellHeight;
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  for (auto [x, y] : {std::pair{left, top}, {right, top}, {right, bottom}, {left, bottom}}) {
    glm::vec3 n;
    m.vertices.push_back(onBack(x, y, n));
    m.normals.push_back(n);
    m.uvs.emplace_back(0.0f);
  }
  // Wound to face away from the back.
  const glm::vec3 face =
      glm::cross(m.vertices[base + 1] - m.vertices[base], m.vertices[base + 2] - m.vertices[base]);
  const bool outwards = glm::dot(face, m.normals[base]) > 0.0f;
  const uint32_t second = outwards ? 1u : 3u, fourth = outwards ? 3u : 1u;
  for (uint32_t i : {0u, second, 2u, 0u, 2u, fourth}) m.triangles.push_back(base + i);
}

}  // namespace

std::string_view printedDigits(std::string_view number, char (&out)[3]) {
  size_t n = 0;
  for (char c : number)
    if (c >= '0' && c <= '9' && n < 2) out[n++] = c;
  out[n] = '\0';
  return std::string_view(out, n);
}

void printShirtNumber(MeshBuilder& builder, int slot, int bone, std::string_view number) {
  char buffer[3];
  const std::string_view digits = printedDigits(number, buffer);
  if (digits.empty()) return;
  const float digitWidth = 3.0f * kCellWidth;
  const float width =
      static_cast<float>(digits.size()) * digitWidth + static_cast<float>(digits.size() - 1) * kDigitGap;
  Mesh print;
  for (size_t d = 0; d < digits.size(); ++d) {
    // Seen from behind, left to right is along +x.
    const float digitLeft = -width * 0.5f + static_cast<float>(d) * (digitWidth + kDigitGap);
    const auto& rows = kDigits[digits[d] - '0'];
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (rows[row][col] == '#')
          addCell(print, digitLeft + static_cast<float>(col) * kCellWidth,
                  kTop - static_cast<float>(row) * kCellHeight);
  }
  builder.add(slot, print, glm::mat4(1.0f), bone);
}

}  // namespace sh::content
