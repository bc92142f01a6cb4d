#include "content/humanoid.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/mesh_parts.h"
#include "content/shirt_number.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text.h"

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

// Where the left hand sits in the rig's space at rest; the right one is its mirror image.
constexpr glm::vec3 kLeftHand{-0.25f, 0.86f, 0.0f};

// Boxes in the rig's space at rest, each moved by one bone, grouped by material slot. A numbered
// body has a sixth slot for the print on its back, empty while it has no number.
std::shared_ptr<Mesh> playerMesh(bool numbered, std::string_view number) {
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
    parts.push_back({side < 0 ? Bone::ForearmL : Bone::ForearmR,
                     1,
                     kLeftHand * glm::vec3(-static_cast<float>(side), 1.0f, 1.0f),
                     {0.1f, 0.12f, 0.08f}});
  // Rounded limbs, torso and head: a capsule (a sphere for the head and hands) filling each part's
  // box, boots stay boxes. Few segments: a dozen figures are on screen at once.
  static const std::shared_ptr<Mesh> capsule = Mesh::capsule(0.5f, 2.0f, 8);
  static const std::shared_ptr<Mesh> ball = Mesh::sphere(0.5f, 10, 6);
  MeshBuilder builder(numbered ? kNumberedSlotCount : kSlotCount);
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
  if (numbered) printShirtNumber(builder, kNumberSlot, static_cast<int>(Bone::Spine), number);
  auto mesh = builder.build("PlayerBody");
  for (int b = 0; b < kBoneCount; ++b)
    mesh->bindPoses.push_back(glm::translate(glm::mat4(1.0f), -restWorld(b)));
  return mesh;
}

}  // namespace

const char* bonePath(Bone bone) {
  return kBones[static_cast<int>(bone)].path;
}

glm::vec3 palmInForearm(Bone forearm) {
  const glm::vec3 hand = forearm == Bone::ForearmR ? kLeftHand * glm::vec3(-1.0f, 1.0f, 1.0f) : kLeftHand;
  return hand - restWorld(static_cast<int>(forearm));
}

glm::vec3 boneRestPosition(Bone bone) {
  return kBones[static_cast<int>(bone)].rest;
}

std::shared_ptr<Mesh> numberedBodyMesh(std::string_view number) {
  // One mesh per printed number, shared by everyone who wears it: a match needs 2 to 15 and a plain back.
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> made;
  char buffer[3];
  const std::string_view digits = printedDigits(number, buffer);
  auto it = made.find(digits);
  if (it == made.end()) it = made.emplace(std::string(digits), playerMesh(true, digits)).first;
  return it->second;
}

HumanoidParts buildHumanoid(World& world, GameObject& rigParent, GameObject& bodyOwner,
                            const SlotColours& colours, bool transparent, bool numbered) {
  static const std::shared_ptr<Mesh> plain = playerMesh(false, {});
  const std::shared_ptr<Mesh> mesh = numbered ? numberedBodyMesh({}) : plain;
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
  static const char* const kSlotNames[kNumberedSlotCount] = {"Shirt", "Skin",      "Shorts",
                                                             "Socks", "SkinLower", "Number"};
  std::vector<std::shared_ptr<Material>> materials;
  for (size_t i = 0; i < static_cast<size_t>(numbered ? kNumberedSlotCount : kSlotCount); ++i) {
    auto m = std::make_shared<Material>(kSlotNames[i]);
    m->setColor(i < colours.size() ? colours[i] : glm::vec4(1.0f));
    if (transparent) m->renderMode = RenderMode::Transparent;
    materials.push_back(std::move(m));
  }
  body.setMaterials(std::move(materials));
  out.body = &body;
  return out;
}

Text& addNumberLabel(World& world, const HumanoidParts& body) {
  GameObject& number = world.createObject("ShirtNumber", body.bone(Bone::Spine));
  number.transform().localPosition = {0.0f, 0.3f, -0.13f};
  Text& label = number.addComponent<Text>("");
  label.fontSize = 40;
  return label;
}

}  // namespace sh::content
