#include "content/ball_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_precision.hpp>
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

}  // namespace

std::shared_ptr<Mesh> panelBallMesh(float radius) {
  // Smooth enough for a close-up, and a few hundred vertices: the panels are in the texture.
  auto mesh = std::make_shared<Mesh>(*Mesh::sphere(radius, 32, 20));
  mesh->name = "PanelBall";
  return mesh;
}

std::shared_ptr<Mesh> farPanelBallMesh(float radius) {
  // Its outline strays from a circle by under half a pixel while the ball spans kFarBallPixels.
  auto mesh = std::make_shared<Mesh>(*Mesh::sphere(radius, 16, 10));
  mesh->name = "PanelBallFar";
  return mesh;
}

std::shared_ptr<Texture> panelBallTexture() {
  const Icosahedron base = icosahedron();
  // Pentagons sit on the icosahedron's corners, hexagons on its faces. A pentagon is the smaller
  // panel, so its distance counts a few degrees longer when the nearest panel is picked.
  struct Centre {
    glm::vec3 at;
    float bias;
    bool pentagon;
  };
  std::vector<Centre> centres;
  constexpr float kPentagonBias = 0.073f, kSeam = 0.022f;  // radians
  for (const glm::vec3& c : base.vertices) centres.push_back({c, kPentagonBias, true});
  for (const auto& f : base.faces)
    centres.push_back(
        {glm::normalize(base.vertices[f[0]] + base.vertices[f[1]] + base.vertices[f[2]]), 0.0f, false});

  auto t = std::make_shared<Texture>();
  t->name = "PanelBall";
  t->width = 512;
  t->height = 256;
  t->rgba.resize(static_cast<size_t>(t->width * t->height) * 4);
  for (int y = 0; y < t->height; ++y) {
    // Rows run from the top (v = 1, the north pole); u turns from +x towards +z like the sphere's.
    const float lat =
        1.5707964f - 3.1415927f * (static_cast<float>(y) + 0.5f) / static_cast<float>(t->height);
    for (int x = 0; x < t->width; ++x) {
      const float lon = 6.2831853f * (static_cast<float>(x) + 0.5f) / static_cast<float>(t->width);
      const glm::vec3 p(std::cos(lon) * std::cos(lat), std::sin(lat), std::sin(lon) * std::cos(lat));
      float best = 10.0f, second = 10.0f;
      bool pentagon = false;
      for (const Centre& c : centres) {
        // Panel centres are 0.65 rad apart or more: only the few nearest can be the two nearest.
        const float d = glm::dot(p, c.at);
        if (d < 0.6f) continue;
        const float a = std::acos(std::min(d, 1.0f)) + c.bias;
        if (a < best) {
          second = best;
          best = a;
          pentagon = c.pentagon;
        } else if (a < second) {
          second = a;
        }
      }
      const glm::u8vec4 colour = second - best < kSeam ? glm::u8vec4(115, 115, 120, 255)
                                 : pentagon            ? glm::u8vec4(15, 15, 18, 255)
                                                       : glm::u8vec4(247, 247, 242, 255);
      uint8_t* out = &t->rgba[static_cast<size_t>(y * t->width + x) * 4];
      out[0] = colour.r;
      out[1] = colour.g;
      out[2] = colour.b;
      out[3] = colour.a;
    }
  }
  return t;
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
