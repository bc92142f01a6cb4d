#include "content/gloves.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/glove_designs.h"
#include "content/match_props.h"
#include "content/mesh_parts.h"
#include "engine/render/material.h"

namespace sh::content {
namespace {

// A unit box whose every face shows `uv` of the glove design, upright.
std::shared_ptr<Mesh> partBox(GlovePart part) {
  auto box = std::make_shared<Mesh>(*Mesh::box(glm::vec3(1.0f)));
  const UvBox r = gloveUv(part);
  // Box faces count v upwards; design textures are painted from the top row down.
  for (glm::vec2& uv : box->uvs)
    uv = {r.min.x + uv.x * (r.max.x - r.min.x), r.max.y - uv.y * (r.max.y - r.min.y)};
  return box;
}

void addPart(MeshBuilder& b, GlovePart part, glm::vec3 centre, glm::vec3 size) {
  b.add(0, *partBox(part), glm::scale(glm::translate(glm::mat4(1.0f), centre), size));
}

// Palm towards +z, fingers up, thumb towards the pair's centre (+x in the glove's frame before its
// half turn, for a glove on the -x side).
std::shared_ptr<Mesh> gloveMesh() {
  MeshBuilder b;
  addPart(b, GlovePart::Hand, {0.0f, 0.0f, 0.0f}, {0.15f, 0.15f, 0.06f});
  addPart(b, GlovePart::Cuff, {0.0f, -0.11f, 0.0f}, {0.13f, 0.08f, 0.07f});
  for (int f = 0; f < 4; ++f)
    addPart(b, static_cast<GlovePart>(static_cast<int>(GlovePart::Finger0) + f),
            {-0.055f + 0.037f * static_cast<float>(f), 0.12f, 0.0f}, {0.034f, 0.1f, 0.05f});
  addPart(b, GlovePart::Thumb, {0.09f, 0.02f, 0.01f}, {0.04f, 0.09f, 0.045f});
  return b.build("Glove");
}

}  // namespace

GlovePair buildGloveModels(World& world, const char* name) {
  static const std::shared_ptr<Mesh> mesh = gloveMesh();
  GlovePair pair;
  pair.root = &world.createObject(name);
  const char* names[2] = {"GloveL", "GloveR"};
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    GameObject& glove = world.createObject(names[i], pair.root);
    glove.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Half turned, the glove's -x is the pair's +x: the mesh goes to -side in the glove's own frame.
    GameObject& m = prop(world, "GloveMesh", &glove, mesh, colourMaterial("GloveSkin", 1.0f, 1.0f, 1.0f));
    // Drawn larger than the glove's collider: seen from behind the goal a life-size glove is a few
    // pixels across.
    m.transform().localPosition = {-side * (kGloveSpread + 0.05f), 0.0f, 0.0f};
    m.transform().localScale = glm::vec3(1.7f);
    pair.gloves[static_cast<size_t>(i)] = &glove;
  }
  pair.catchZone = &world.createObject("CatchTheBall", pair.root);
  pair.catchZone->transform().localPosition = {0.0f, 0.0f, -kCatchReach};
  return pair;
}

}  // namespace sh::content
