#include "content/ball_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <utility>
#include <vector>

namespace sh::content {
namespace {

struct Icosahedron {
  std::vector<glm::vec3> vertices;
  std::vector<std::array<uint32_t, 3>> faces;
};

Icosahedron icosahedron() {
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  Icosahedron ico;
  for (glm::vec3 v : {glm::vec3(-1, t, 0), glm::vec3(1, t, 0), glm::vec3(-1, -t, 0), glm::vec3(1, -t, 0),
                      glm::vec3(0, -1, t), glm::vec3(0, 1, t), glm::vec3(0, -1, -t), glm::vec3(0, 1, -t),
                      glm::vec3(t, 0, -1), glm::vec3(t, 0, 1), glm::vec3(-t, 0, -1), glm::vec3(-t, 0, 1)})
    ico.vertices.push_back(glm::normalize(v));
  ico.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
               {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
               {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  return ico;
}

Icosahedron subdivide(const Icosahedron& in) {
  Icosahedron out{in.vertices, {}};
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
  auto middle = [&](uint32_t a, uint32_t b) {
    const auto key = std::minmax(a, b);
    if (auto it = middles.find(key); it != middles.end()) return it->second;
    out.vertices.push_back(glm::normalize(out.vertices[a] + out.vertices[b]));
    return middles[key] = static_cast<uint32_t>(out.vertices.size() - 1);
  };
  for (const auto& f : in.faces) {
    const uint32_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
    out.faces.push_back({f[0], ab, ca});
    out.faces.push_back({f[1], bc, ab});
    out.faces.push_back({f[2], ca, bc});
    out.faces.push_back({ab, bc, ca});
  }
  return out;
}

}  // namespace

std::shared_ptr<Mesh> panelBallMesh(float radius) {
  const Icosahedron base = icosahedron();
  // Pentagons sit on the icosahedron's corners, hexagons on its faces. A pentagon is the smaller
  // panel, so its distance counts a few degrees longer when the nearest panel is picked.
  std::vector<glm::vec3> hexes;
  for (const auto& f : base.faces)
    hexes.push_back(glm::normalize(base.vertices[f[0]] + base.vertices[f[1]] + base.vertices[f[2]]));
  const float pentagonBias = 0.073f, seam = 0.022f;  // radians
  auto panelColour = [&](const glm::vec3& p) {
    float best = 10.0f, second = 10.0f;
    bool pentagon = false;
    auto consider = [&](const glm::vec3& centre, float bias, bool isPentagon) {
      const float a = std::acos(std::clamp(glm::dot(p, centre), -1.0f, 1.0f)) + bias;
      if (a < best) {
        second = best;
        best = a;
        pentagon = isPentagon;
      } else if (a < second) {
        second = a;
      }
    };
    for (const glm::vec3& c : base.vertices) consider(c, pentagonBias, true);
    for (const glm::vec3& c : hexes) consider(c, 0.0f, false);
    if (second - best < seam) return glm::vec4(0.45f, 0.45f, 0.47f, 1.0f);
    return pentagon ? glm::vec4(0.06f, 0.06f, 0.07f, 1.0f) : glm::vec4(0.97f, 0.97f, 0.95f, 1.0f);
  };

  Icosahedron ico = base;
  for (int i = 0; i < 4; ++i) ico = subdivide(ico);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "PanelBall";
  // Each triangle takes one panel's colour whole, so the panel edges stay crisp.
  for (const auto& f : ico.faces) {
    const glm::vec3 centre = glm::normalize(ico.vertices[f[0]] + ico.vertices[f[1]] + ico.vertices[f[2]]);
    const glm::vec4 colour = panelColour(centre);
    for (uint32_t i : {f[0], f[1], f[2]}) {
      const glm::vec3 n = ico.vertices[i];
      mesh->vertices.push_back(n * radius);
      mesh->normals.push_back(n);
      mesh->uvs.push_back({0.5f + std::atan2(n.x, n.z) / 6.2831853f, 0.5f - std::asin(n.y) / 3.1415927f});
      mesh->colors.push_back(colour);
      mesh->triangles.push_back(static_cast<uint32_t>(mesh->triangles.size()));
    }
  }
  mesh->recalculateBounds();
  return mesh;
}

std::shared_ptr<Texture> contactShadowTexture() {
  auto t = std::make_shared<Texture>();
  t->name = "contactShadow";
  t->width = t->height = 32;
  t->rgba.resize(32 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float r = std::hypot((x + 0.5f) / 16.0f - 1.0f, (y + 0.5f) / 16.0f - 1.0f);
      const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
      uint8_t* p = &t->rgba[static_cast<size_t>(y * 32 + x) * 4];
      p[0] = p[1] = p[2] = 0;
      p[3] = static_cast<uint8_t>(std::lround(255.0f * a * a));
    }
  return t;
}

}  // namespace sh::content
