/*
 * Assembles the goal, the pitch paint and the look of the ball out of simple shapes and generated
 * meshes. The usual path is to make a material, then pass it with a mesh to prop(), which hangs
 * both on a new object in the world. Positions derive from the shared pitch constants, with the
 * field on the -z side of the goal line and the net on the +z side. The paint and ball meshes and
 * the ball and shadow textures are function statics, built at first use and shared by later calls,
 * while materials are made anew on each call.
 */
#include "content/match_props.h"

#include <algorithm>
#include <cmath>

#include "content/ball_model.h"
#include "content/mesh_parts.h"
#include "content/pitch_layout.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace sh::content {

GameObject& prop(World& world, const char* name, GameObject* parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material) {
  GameObject& o = world.createObject(name, parent);
  o.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

std::shared_ptr<Material> colourMaterial(const char* name, float r, float g, float b, float a) {
  auto m = std::make_shared<Material>(name);
  m->setColor({r, g, b, a});
  // An alpha of exactly 1 keeps the material's default render mode; 0.99 already makes it
  // transparent.
  if (a < 1.0f) m->renderMode = RenderMode::Transparent;
  return m;
}

std::shared_ptr<Material> decalMaterial(const char* name, const char* spritePath) {
  auto m = std::make_shared<Material>(name);
  m->renderMode = RenderMode::Transparent;
  // If the sprite can't be loaded, the caller still gets a valid transparent material, just
  // without a texture.
  if (auto sprite = Resources::load<Sprite>(spritePath)) m->setMainTexture(sprite->texture);
  return m;
}

GoalParts buildGoalModel(World& world) {
  GoalParts g;
  g.root = &world.createObject("Goal");
  g.root->transform().localPosition = {0.0f, 0.0f, kGoalLineZ};
  auto white = colourMaterial("GoalFrame", 0.97f, 0.97f, 0.97f);
  // Post and bar axes lie one radius outside the opening, so the clear space between their inner
  // faces stays 2 * kGoalHalfWidth wide and kGoalHeight high.
  const float postX = kGoalHalfWidth + kPostRadius;
  const float top = kGoalHeight + kPostRadius;
  // Centred at half its height, a post stands on the ground and ends at the bar's axis.
  auto post = Mesh::cylinder(kPostRadius, top, 16);
  g.postLeft = &prop(world, "PostLeft", g.root, post, white);
  g.postLeft->transform().localPosition = {-postX, top * 0.5f, 0.0f};
  g.postRight = &prop(world, "PostRight", g.root, post, white);
  g.postRight->transform().localPosition = {postX, top * 0.5f, 0.0f};
  g.bar =
      &prop(world, "Crossbar", g.root, Mesh::cylinder(kPostRadius, 2.0f * (postX + kPostRadius), 16), white);
  g.bar->transform().localPosition = {0.0f, top, 0.0f};
  // The cylinder's length runs along y; the quarter turn about z lays it across the goal, reaching
  // the outer faces of both posts.
  g.bar->transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});

  const float thin = 0.04f;
  // The net objects get no mesh here. Each size describes a box centred on its object, so a size
  // and the matching position must change together.
  g.netBackSize = {2.0f * postX, top, thin};
  g.netSideSize = {thin, top, kNetDepth};
  g.netRoofSize = {2.0f * postX, thin, kNetDepth};
  g.netBack = &world.createObject("NetBack", g.root);
  g.netBack->transform().localPosition = {0.0f, top * 0.5f, kNetDepth};
  g.netLeft = &world.createObject("NetLeft", g.root);
  g.netLeft->transform().localPosition = {-postX - kPostRadius, top * 0.5f, kNetDepth * 0.5f + kPostRadius};
  g.netRight = &world.createObject("NetRight", g.root);
  g.netRight->transform().localPosition = {postX + kPostRadius, top * 0.5f, kNetDepth * 0.5f + kPostRadius};
  g.netRoof = &world.createObject("NetRoof", g.root);
  g.netRoof->transform().localPosition = {0.0f, top + kPostRadius, kNetDepth * 0.5f + kPostRadius};

  return g;
}

namespace {

std::shared_ptr<Mesh> pitchMarkingsMesh() {
  const float w = 0.12f, y = 0.006f;
  // All the paint is one mesh: one draw.
  MeshBuilder lines;
  // Expects x0 <= x1 and z0 <= z1. A side shorter than the paint's width is widened to it: equal z
  // values give a stripe 0.12 deep, centred on that z.
  auto line = [&](float x0, float z0, float x1, float z1) {
    lines.box(0, {(x0 + x1) * 0.5f, y, (z0 + z1) * 0.5f},
              {std::max(x1 - x0, w), 0.01f, std::max(z1 - z0, w)});
  };
  const float z = kGoalLineZ;
  line(-34.0f, z - w * 0.5f, 34.0f, z + w * 0.5f);  // the goal line
  line(-9.16f, z - 5.5f, 9.16f, z - 5.5f);          // the goal area
  line(-9.16f, z - 5.5f, -9.16f, z);
  line(9.16f, z - 5.5f, 9.16f, z);
  line(-20.16f, z - 16.5f, 20.16f, z - 16.5f);  // the penalty area
  line(-20.16f, z - 16.5f, -20.16f, z);
  line(20.16f, z - 16.5f, 20.16f, z);

  // The arc: 9.15 m round the penalty mark, the part outside the penalty area.
  const float mark = z - 11.0f, r = 9.15f, start = std::acos(5.5f / r);
  // The angle is measured from -z. The area's edge is 16.5 - 11 = 5.5 m from the mark, so the arc
  // runs acos(5.5 / 9.15), about 53 degrees, to either side and meets that edge at x = ±7.3.
  Mesh arc;
  const int steps = 32;
  for (int i = 0; i <= steps; ++i) {
    const float a = -start + 2.0f * start * static_cast<float>(i) / steps;
    const glm::vec3 out{std::sin(a), 0.0f, -std::cos(a)};
    arc.vertices.push_back(glm::vec3(0, y, mark) + out * (r - w * 0.5f));
    arc.vertices.push_back(glm::vec3(0, y, mark) + out * (r + w * 0.5f));
    arc.normals.insert(arc.normals.end(), 2, glm::vec3(0, 1, 0));
    // 33 vertex pairs bound 32 quads; the last pair has no successor to join.
    if (i == steps) break;
    const auto k = static_cast<uint32_t>(2 * i);
    // Inner, next inner, outer: this winding faces up, like the normals.
    arc.triangles.insert(arc.triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
  }
  lines.add(0, arc, glm::mat4(1.0f));
  return lines.build("Lines");
}

}  // namespace

void buildPitchMarkings(World& world, GameObject& parent) {
  // The same paint every match: made once, shared by every load.
  static const std::shared_ptr<Mesh> mesh = pitchMarkingsMesh();
  auto paint = colourMaterial("Lines", 0.93f, 0.96f, 0.93f);
  paint->setFloat(Material::kVertexLit, 1.0f);  // flat paint: its light is the same at every corner
  prop(world, "Lines", &parent, mesh, paint).getComponent<MeshRenderer>()->castShadows = false;
}

std::shared_ptr<Mesh> ballMesh() {
  static const std::shared_ptr<Mesh> mesh = panelBallMesh(kBallRadius);
  return mesh;
}

void useFarBallMesh(MeshRenderer& renderer) {
  static const std::shared_ptr<Mesh> far = farPanelBallMesh(kBallRadius);
  renderer.lodMesh = far;
  // The ball's diameter, the length to be measured against lodPixels.
  renderer.lodSize = 2.0f * kBallRadius;
  renderer.lodPixels = kFarBallPixels;
}

std::shared_ptr<Material> ballMaterial() {
  static const std::shared_ptr<Texture> panels = panelBallTexture();
  // A separate material per call, so changing one ball's leaves the others alone; the texture is
  // shared.
  auto m = std::make_shared<Material>("Ball");
  m->setMainTexture(panels);
  m->setFloat("_Glossiness", 0.35f);  // a new ball's lacquer
  return m;
}

std::shared_ptr<Material> contactShadowMaterial() {
  static const std::shared_ptr<Texture> texture = contactShadowTexture();
  auto m = std::make_shared<Material>("ContactShadow");
  m->renderMode = RenderMode::Transparent;
  m->setMainTexture(texture);
  return m;
}

}  // namespace sh::content
