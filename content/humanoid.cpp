#include "content/humanoid.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "content/mesh_parts.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace sh::content {
namespace {

struct BoneInfo {
  const char* name;
  const char* path;
  int parent;  // index, -1 for the rig
  glm::vec3 rest;
};

constexpr int kNoParent = -1;
const BoneInfo kBones[kBoneCount] = {
    {"Hips", "Hips", kNoParent, {0.0f, kHipsHeight, 0.0f}},
    {"Spine", "Hips/Spine", 0, {0.0f, 0.08f, 0.0f}},
    {"Head", "Hips/Spine/Head", 1, {0.0f, 0.55f, 0.0f}},
    {"ArmL", "Hips/Spine/ArmL", 1, {-0.22f, 0.44f, 0.0f}},
    {"ForearmL", "Hips/Spine/ArmL/ForearmL", 3, {0.0f, -0.28f, 0.0f}},
    {"ArmR", "Hips/Spine/ArmR", 1, {0.22f, 0.44f, 0.0f}},
    {"ForearmR", "Hips/Spine/ArmR/ForearmR", 5, {0.0f, -0.28f, 0.0f}},
    {"ThighL", "Hips/ThighL", 0, {-0.1f, -0.05f, 0.0f}},
    {"ShinL", "Hips/ThighL/ShinL", 7, {0.0f, -0.43f, 0.0f}},
    {"FootL", "Hips/ThighL/ShinL/FootL", 8, {0.0f, -0.4f, 0.0f}},
    {"ThighR", "Hips/ThighR", 0, {0.1f, -0.05f, 0.0f}},
    {"ShinR", "Hips/ThighR/ShinR", 10, {0.0f, -0.43f, 0.0f}},
    {"FootR", "Hips/ThighR/ShinR/FootR", 11, {0.0f, -0.4f, 0.0f}},
};

glm::vec3 restWorld(int bone) {
  glm::vec3 p(0.0f);
  for (int b = bone; b != kNoParent; b = kBones[b].parent) p += kBones[b].rest;
  return p;
}

// Boxes in the rig's space at rest, each moved by one bone, grouped by material slot.
std::shared_ptr<Mesh> playerMesh() {
  struct Part {
    Bone bone;
    int slot;
    glm::vec3 centre, size;
  };
  std::vector<Part> parts = {
      {Bone::Hips, 2, {0.0f, 0.9f, 0.0f}, {0.36f, 0.2f, 0.22f}},
      {Bone::Spine, 0, {0.0f, 1.28f, 0.0f}, {0.4f, 0.46f, 0.24f}},
      {Bone::Head, 4, {0.0f, 1.6f, 0.0f}, {0.1f, 0.08f, 0.1f}},
      {Bone::Head, 1, {0.0f, 1.74f, 0.01f}, {0.2f, 0.24f, 0.22f}},
  };
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    const bool left = side < 0;
    parts.push_back({left ? Bone::ArmL : Bone::ArmR, 0, {0.25f * s, 1.33f, 0.0f}, {0.11f, 0.3f, 0.11f}});
    parts.push_back(
        {left ? Bone::ForearmL : Bone::ForearmR, 1, {0.25f * s, 1.04f, 0.0f}, {0.09f, 0.3f, 0.09f}});
    parts.push_back({left ? Bone::ThighL : Bone::ThighR, 2, {0.1f * s, 0.76f, 0.0f}, {0.16f, 0.24f, 0.17f}});
    parts.push_back({left ? Bone::ThighL : Bone::ThighR, 4, {0.1f * s, 0.55f, 0.0f}, {0.13f, 0.18f, 0.14f}});
    parts.push_back({left ? Bone::ShinL : Bone::ShinR, 3, {0.1f * s, 0.27f, 0.0f}, {0.12f, 0.4f, 0.13f}});
    parts.push_back({left ? Bone::FootL : Bone::FootR, 3, {0.1f * s, 0.04f, 0.05f}, {0.11f, 0.08f, 0.26f}});
  }
  // Hands at the ends of the forearms.
  for (int side = -1; side <= 1; side += 2)
    parts.push_back(
        {side < 0 ? Bone::ForearmL : Bone::ForearmR, 1, {0.25f * side, 0.86f, 0.0f}, {0.1f, 0.12f, 0.08f}});
  // Rounded limbs, torso and head: a capsule (a sphere for the head and hands) filling each part's
  // box, boots stay boxes. Few segments: a dozen figures are on screen at once.
  static const std::shared_ptr<Mesh> capsule = Mesh::capsule(0.5f, 2.0f, 12);
  static const std::shared_ptr<Mesh> ball = Mesh::sphere(0.5f, 12, 8);
  MeshBuilder builder(5);
  for (const Part& p : parts) {
    const bool boot = p.bone == Bone::FootL || p.bone == Bone::FootR;
    if (boot) {
      builder.box(p.slot, p.centre, p.size, static_cast<int>(p.bone));
      continue;
    }
    const bool round = p.size.y < 0.14f || (p.bone == Bone::Head && p.slot == 1);
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), p.centre);
    // The capsule is 2 tall and 1 across: halve the height to fill the box.
    builder.add(p.slot, round ? *ball : *capsule,
                glm::scale(at, round ? p.size : glm::vec3(p.size.x, p.size.y * 0.5f, p.size.z)),
                static_cast<int>(p.bone));
  }
  auto mesh = builder.build("PlayerBody");
  for (int b = 0; b < kBoneCount; ++b)
    mesh->bindPoses.push_back(glm::translate(glm::mat4(1.0f), -restWorld(b)));
  return mesh;
}

}  // namespace

const char* bonePath(Bone bone) {
  return kBones[static_cast<int>(bone)].path;
}

glm::vec3 boneRestPosition(Bone bone) {
  return kBones[static_cast<int>(bone)].rest;
}

HumanoidParts buildHumanoid(World& world, GameObject& rigParent, GameObject& bodyOwner,
                            const SlotColours& colours, bool transparent) {
  static const std::shared_ptr<Mesh> mesh = playerMesh();
  HumanoidParts out;
  out.rig = &world.createObject("Rig", &rigParent);
  for (int b = 0; b < kBoneCount; ++b) {
    GameObject* parent =
        kBones[b].parent == kNoParent ? out.rig : out.bones[static_cast<size_t>(kBones[b].parent)];
    GameObject& bone = world.createObject(kBones[b].name, parent);
    bone.transform().localPosition = kBones[b].rest;
    out.bones[static_cast<size_t>(b)] = &bone;
  }
  SkinnedMeshRenderer& body = bodyOwner.addComponent<SkinnedMeshRenderer>();
  body.mesh = mesh;
  body.bones.reserve(out.bones.size());
  for (GameObject* bone : out.bones) body.bones.emplace_back(bone);
  body.reserveSkin();
  body.rootBone = out.bone(Bone::Hips);
  body.boundsPadding = 0.3f;
  static const char* const kSlotNames[5] = {"Shirt", "Skin", "Shorts", "Socks", "SkinLower"};
  std::vector<std::shared_ptr<Material>> materials;
  for (size_t i = 0; i < colours.size(); ++i) {
    auto m = std::make_shared<Material>(kSlotNames[i]);
    m->setColor(colours[i]);
    if (transparent) m->renderMode = RenderMode::Transparent;
    materials.push_back(std::move(m));
  }
  body.setMaterials(std::move(materials));
  out.body = &body;
  return out;
}

}  // namespace sh::content
