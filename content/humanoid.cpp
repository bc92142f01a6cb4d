#include "content/humanoid.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>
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

// A ring of a far shape's outline, bottom to top: radius 0 is a pole, one vertex.
struct Ring {
  float radius, y;
  glm::vec2 normal;  // outwards, up
};

// A surface of revolution about y with single-vertex poles and no seam: untextured, it needs no
// uv seam, and a far figure is paid per vertex.
std::shared_ptr<Mesh> lowLathe(std::initializer_list<Ring> rings, int sides) {
  auto m = std::make_shared<Mesh>();
  std::vector<uint32_t> first;
  for (const Ring& r : rings) {
    first.push_back(static_cast<uint32_t>(m->vertices.size()));
    const int count = r.radius > 0.0f ? sides : 1;
    for (int k = 0; k < count; ++k) {
      const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
      const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
      m->vertices.push_back(dir * r.radius + glm::vec3(0.0f, r.y, 0.0f));
      m->normals.push_back(glm::normalize(dir * r.normal.x + glm::vec3(0.0f, r.normal.y, 0.0f)));
      m->uvs.emplace_back(0.0f);
    }
  }
  // Bottom to top, the angle turning from +x towards +z: lo, hi, hi + 1 winds outwards.
  const std::vector<Ring> list(rings);
  for (size_t r = 0; r + 1 < list.size(); ++r)
    for (uint32_t k = 0; k < static_cast<uint32_t>(sides); ++k) {
      const uint32_t next = (k + 1) % static_cast<uint32_t>(sides);
      if (list[r].radius == 0.0f) {
        m->triangles.insert(m->triangles.end(), {first[r], first[r + 1] + k, first[r + 1] + next});
      } else if (list[r + 1].radius == 0.0f) {
        m->triangles.insert(m->triangles.end(), {first[r] + k, first[r + 1], first[r] + next});
      } else {
        const uint32_t lo = first[r] + k, hi = first[r + 1] + k, lo1 = first[r] + next,
                       hi1 = first[r + 1] + next;
        m->triangles.insert(m->triangles.end(), {lo, hi, hi1, lo, hi1, lo1});
      }
    }
  m->recalculateBounds();
  return m;
}

// The shapes the body is rounded with: capsules 1 across and 2 tall for the trunk and the limbs, a
// ball 1 across. A dozen figures are on screen at once, and the far ones, a few dozen pixels tall,
// show no more than an outline: limbs, head and hands of six sides with pointed ends (14 vertices,
// not 54 or 77). The trunk keeps its shape, which pointed ends would turn into a diamond.
struct Detail {
  const char* meshName;
  int index;  // of the numbered meshes made in it
  std::shared_ptr<Mesh> trunk, limb, ball;
};

const Detail& fullDetail() {
  static const std::shared_ptr<Mesh> capsule = Mesh::capsule(0.5f, 2.0f, 8);
  static const Detail d{"PlayerBody", 0, capsule, capsule, Mesh::sphere(0.5f, 10, 6)};
  return d;
}

const Detail& farDetail() {
  static const Detail d{"PlayerBodyFar", 1, fullDetail().trunk,
                        lowLathe({{0.0f, -1.0f, {0.0f, -1.0f}},
                                  {0.5f, -0.5f, {0.92f, -0.4f}},
                                  {0.5f, 0.5f, {0.92f, 0.4f}},
                                  {0.0f, 1.0f, {0.0f, 1.0f}}},
                                 6),
                        lowLathe({{0.0f, -0.5f, {0.0f, -1.0f}},
                                  {0.433f, -0.25f, {0.866f, -0.5f}},
                                  {0.433f, 0.25f, {0.866f, 0.5f}},
                                  {0.0f, 0.5f, {0.0f, 1.0f}}},
                                 6)};
  return d;
}

// Boxes in the rig's space at rest, each moved by one bone, grouped by material slot. A numbered
// body has a sixth slot for the print on its back, empty while it has no number.
std::shared_ptr<Mesh> playerMesh(bool numbered, std::string_view number, const Detail& detail) {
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
  // box, boots stay boxes.
  const Mesh& ball = *detail.ball;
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
    const bool trunk = p.bone == Bone::Hips || p.bone == Bone::Spine;
    builder.add(p.slot, round ? ball : (trunk ? *detail.trunk : *detail.limb),
                glm::scale(at, round ? p.size : glm::vec3(p.size.x, p.size.y * 0.5f, p.size.z)),
                static_cast<int>(p.bone));
  }
  if (numbered) printShirtNumber(builder, kNumberSlot, static_cast<int>(Bone::Spine), number);
  auto mesh = builder.build(detail.meshName);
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

namespace {

// One mesh per printed number and detail, shared by everyone who wears it: a match needs 2 to 15
// and a plain back.
std::shared_ptr<Mesh> numberedMesh(std::string_view number, const Detail& detail) {
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> made[2];
  auto& meshes = made[detail.index];
  char buffer[3];
  const std::string_view digits = printedDigits(number, buffer);
  auto it = meshes.find(digits);
  if (it == meshes.end()) it = meshes.emplace(std::string(digits), playerMesh(true, digits, detail)).first;
  return it->second;
}

}  // namespace

std::shared_ptr<Mesh> numberedBodyMesh(std::string_view number) {
  return numberedMesh(number, fullDetail());
}

std::shared_ptr<Mesh> numberedFarBodyMesh(std::string_view number) {
  return numberedMesh(number, farDetail());
}

HumanoidParts buildHumanoid(World& world, GameObject& rigParent, GameObject& bodyOwner,
                            const SlotColours& colours, bool transparent, bool numbered) {
  static const std::shared_ptr<Mesh> plain = playerMesh(false, {}, fullDetail());
  static const std::shared_ptr<Mesh> plainFar = playerMesh(false, {}, farDetail());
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
  body.lodMesh = numbered ? numberedFarBodyMesh({}) : plainFar;
  body.lodSize = kPlayerHeight;
  body.lodPixels = kFarBodyPixels;
  body.bones.reserve(out.bones.size());
  for (GameObject* bone : out.bones) body.bones.emplace_back(bone);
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
  body.reserveSkin();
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
