#include "content/gloves.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/glove_designs.h"
#include "content/match_props.h"
#include "content/mesh_parts.h"
#include "engine/render/material.h"

namespace sh::content {
namespace {

enum class Shape { Box, Capsule, Cylinder };

// A unit shape (a box, a cylinder along y, or a capsule 2 tall along y; 1 across) showing `part` of the glove
// design, upright.
std::shared_ptr<Mesh> partShape(GlovePart part, Shape shape) {
  static const std::shared_ptr<Mesh> unitBox = Mesh::box(glm::vec3(1.0f));
  static const std::shared_ptr<Mesh> unitCapsule = Mesh::capsule(0.5f, 2.0f, 10);  // 2 tall: scaled by half
  static const std::shared_ptr<Mesh> unitCylinder = Mesh::cylinder(0.5f, 1.0f, 14);
  const Mesh& from = shape == Shape::Box ? *unitBox : shape == Shape::Capsule ? *unitCapsule : *unitCylinder;
  auto box = std::make_shared<Mesh>(from);
  const UvBox r = gloveUv(part);
  // Box faces count v upwards; design textures are painted from the top row down.
  for (glm::vec2& uv : box->uvs)
    uv = {r.min.x + uv.x * (r.max.x - r.min.x), r.max.y - uv.y * (r.max.y - r.min.y)};
  return box;
}

void addPart(MeshBuilder& b, GlovePart part, glm::vec3 centre, glm::vec3 size, Shape shape = Shape::Box) {
  if (shape == Shape::Capsule) size.y *= 0.5f;
  b.add(0, *partShape(part, shape), glm::scale(glm::translate(glm::mat4(1.0f), centre), size));
}

// Palm towards +z, fingers up, thumb towards the pair's centre (+x in the glove's frame before its
// half turn, for a glove on the -x side).
std::shared_ptr<Mesh> gloveMesh() {
  MeshBuilder b;
  addPart(b, GlovePart::Hand, {0.0f, 0.0f, 0.0f}, {0.15f, 0.15f, 0.06f});
  // A round cuff round the wrist, rounded fingers and thumb over a flat palm.
  addPart(b, GlovePart::Cuff, {0.0f, -0.11f, 0.0f}, {0.14f, 0.08f, 0.08f}, Shape::Cylinder);
  for (int f = 0; f < 4; ++f)
    addPart(b, static_cast<GlovePart>(static_cast<int>(GlovePart::Finger0) + f),
            {-0.055f + 0.037f * static_cast<float>(f), 0.12f, 0.0f}, {0.034f, 0.1f, 0.05f}, Shape::Capsule);
  addPart(b, GlovePart::Thumb, {0.09f, 0.02f, 0.01f}, {0.04f, 0.09f, 0.045f}, Shape::Capsule);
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
