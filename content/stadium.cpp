#include "content/stadium.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace sh::content {
namespace {

void block(World& world, GameObject& parent, const char* name, glm::vec3 size, glm::vec3 at,
           glm::vec4 colour) {
  GameObject& o = world.createObject(name, &parent);
  o.transform().localPosition = at;
  auto material = std::make_shared<Material>();
  material->setColor(colour);
  // Far or flat: a shadow of it would cost the whole map and show nowhere.
  o.addComponent<MeshRenderer>(Mesh::box(size), material).castShadows = false;
}

}  // namespace

GameObject& buildStadium(World& world, const char* name) {
  GameObject& root = world.createObject(name);
  const glm::vec4 grass{0.18f, 0.55f, 0.2f, 1.0f}, stand{0.32f, 0.34f, 0.42f, 1.0f},
      roof{0.8f, 0.82f, 0.86f, 1.0f}, mast{0.6f, 0.6f, 0.6f, 1.0f};
  block(world, root, "Pitch", {80.0f, 0.1f, 110.0f}, {0.0f, -0.05f, 40.0f}, grass);
  block(world, root, "StandBehindGoal", {90.0f, 14.0f, 12.0f}, {0.0f, 7.0f, 100.0f}, stand);
  block(world, root, "StandLeft", {12.0f, 12.0f, 110.0f}, {-48.0f, 6.0f, 40.0f}, stand);
  block(world, root, "StandRight", {12.0f, 12.0f, 110.0f}, {48.0f, 6.0f, 40.0f}, stand);
  block(world, root, "Roof", {90.0f, 0.6f, 14.0f}, {0.0f, 16.0f, 101.0f}, roof);
  for (int i = 0; i < 4; ++i) {
    float x = i % 2 ? 44.0f : -44.0f, z = i < 2 ? 95.0f : -10.0f;
    block(world, root, "Floodlight", {0.8f, 30.0f, 0.8f}, {x, 15.0f, z}, mast);
  }
  return root;
}

}  // namespace sh::content
