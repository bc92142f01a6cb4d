#include "content/menu_props.h"

#include <cmath>

#include "content/humanoid.h"
#include "content/sprites.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace sh::content {
namespace {

// Four by two round lamps in a dark frame; lit, they burn warm white with a glow around each.
std::shared_ptr<Texture> lampBank(const char* name, bool lit) {
  return paintTexture(name, 64, [lit](float u, float v) -> unsigned {
    // The square texture covers a 2:1 housing: v is stretched, so the lamps are laid out in it.
    const float cx = (std::floor(u * 4.0f) + 0.5f) / 4.0f, cy = (std::floor(v * 2.0f) + 0.5f) / 2.0f;
    const float dx = (u - cx) * 4.0f, dy = (v - cy) * 2.0f;  // -0.5 .. 0.5 within a cell
    const float r = std::sqrt(dx * dx + dy * dy);
    const bool frame = u < 0.03f || u > 0.97f || v < 0.06f || v > 0.94f;
    if (frame) return 0x2a2d33ffu;
    if (r < 0.36f) return lit ? (r < 0.22f ? 0xfffff4ffu : 0xfff2b8ffu) : 0x5a6470ffu;
    if (r < 0.42f) return lit ? 0xffd980ffu : 0x3a3f48ffu;
    return lit ? 0x8a7a50ffu : 0x30343bffu;
  });
}

std::shared_ptr<Material> lampMaterial(const char* name, bool lit) {
  auto m = std::make_shared<Material>(name);
  m->setMainTexture(lampBank(name, lit));
  return m;
}

}  // namespace

Floodlight buildFloodlight(World& world, glm::vec3 at, float mastHeight) {
  Floodlight out;
  GameObject& mast = world.createObject("FloodlightMast");
  mast.transform().setPosition(at - glm::vec3(0.0f, mastHeight * 0.5f + 1.0f, -0.6f));
  auto steel = std::make_shared<Material>("FloodlightSteel");
  steel->setColor({0.55f, 0.57f, 0.6f, 1.0f});
  mast.addComponent<MeshRenderer>(Mesh::box({0.6f, mastHeight, 0.6f}), steel);

  GameObject& housing = world.createObject("FloodlightHousing");
  housing.transform().setPosition(at);
  housing.transform().setEulerAngles({-18.0f, 0.0f, 0.0f});  // lamps tilted down onto the pitch
  housing.addComponent<MeshRenderer>(Mesh::box({7.0f, 3.5f, 0.8f}), lampMaterial("reflectorOff", false));
  out.housing = &housing;
  out.lit = lampMaterial("reflectorOn", true);
  // Brighter than white: the lamps burn even where the housing's face is turned from the sun.
  out.lit->setColor({1.6f, 1.55f, 1.4f, 1.0f});

  GameObject& lamp = world.createObject("FloodlightLamp", &housing);
  lamp.transform().localPosition = {0.0f, 0.0f, -0.5f};
  lamp.transform().setEulerAngles({30.0f, 180.0f, 0.0f});  // shining back down the pitch
  Light& light = lamp.addComponent<Light>();
  light.type = LightType::Spot;
  light.intensity = 0.0f;
  light.range = 120.0f;
  light.spotAngle = 50.0f;
  out.lamp = &lamp;
  return out;
}

GameObject& buildMenuGoalkeeper(World& world, const char* name, glm::vec3 at, float yawDegrees, float scale) {
  GameObject& keeper = world.createObject(name);
  keeper.transform().setPosition(at);
  keeper.transform().setEulerAngles({0.0f, yawDegrees, 0.0f});
  keeper.transform().localScale = glm::vec3(scale);
  const glm::vec4 kit{0.98f, 0.74f, 0.12f, 1.0f}, skin{0.86f, 0.66f, 0.52f, 1.0f},
      shorts{0.1f, 0.1f, 0.12f, 1.0f};
  HumanoidParts body = buildHumanoid(world, keeper, keeper, {kit, skin, shorts, kit, skin});
  // Ready for the shot: arms out and up, knees a little bent.
  body.bone(Bone::ArmL)->transform().setLocalEulerAngles({0.0f, 0.0f, -45.0f});
  body.bone(Bone::ArmR)->transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
  body.bone(Bone::ForearmL)->transform().setLocalEulerAngles({0.0f, 0.0f, -95.0f});
  body.bone(Bone::ForearmR)->transform().setLocalEulerAngles({0.0f, 0.0f, 95.0f});
  body.bone(Bone::ThighL)->transform().setLocalEulerAngles({-12.0f, 0.0f, -6.0f});
  body.bone(Bone::ThighR)->transform().setLocalEulerAngles({-12.0f, 0.0f, 6.0f});
  body.bone(Bone::ShinL)->transform().setLocalEulerAngles({20.0f, 0.0f, 0.0f});
  body.bone(Bone::ShinR)->transform().setLocalEulerAngles({20.0f, 0.0f, 0.0f});
  return keeper;
}

}  // namespace sh::content
