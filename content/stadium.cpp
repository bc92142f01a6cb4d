#include "content/stadium.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "content/crowd.h"
#include "content/mesh_parts.h"
#include "content/pitch_textures.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace sh::content {
namespace {

// Where the stands are: the pitch runs from z = -15 to 95 and x = -40 to 40.
constexpr float kPitchNear = -15.0f, kPitchFar = 95.0f;
// The side stands' fronts stand at x = ±kSideFront from z = kPitchNear to kSideEnd; the end stands'
// at z = kEndNear and kEndFar, from x = -kEndHalf to kEndHalf.
constexpr float kSideFront = 43.0f, kSideEnd = 93.0f;
constexpr float kEndNear = -17.0f, kEndFar = 97.0f, kEndHalf = 44.0f;
constexpr int kRows = 10;
constexpr float kRowDepth = 0.9f, kRowRise = 0.5f, kFirstRow = 1.3f;
// From a stand's front to the back of its back wall.
constexpr float kStandDepth = kRows * kRowDepth + 0.6f;
// The stands' walls and roofs are this high all round (the corners closed too).
constexpr float kWallTop = kFirstRow + kRows * kRowRise + 4.0f;

MeshRenderer& drawn(World& world, GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material) {
  GameObject& o = world.createObject(name, &parent);
  MeshRenderer& r = o.addComponent<MeshRenderer>(std::move(mesh), material);
  // Far or flat: a shadow of it would cost the whole map and show nowhere, and its light is
  // worked out at its corners.
  r.castShadows = false;
  r.receiveShadows = false;  // the pitch alone takes them
  material->setFloat(Material::kVertexLit, 1.0f);
  return r;
}

std::shared_ptr<Material> colour(const char* name, glm::vec4 c) {
  auto m = std::make_shared<Material>(name);
  m->setColor(c);
  return m;
}

// A stand whose front runs from `frontLeft` along `along` for `length` metres, rising towards
// `back`: stepped terraces, a back wall, a roof, and the boards along its foot.
struct Stand {
  const char* name;
  glm::vec3 frontLeft, along, back;
  float length;
  int side;
  /// The crowd's renderers along it: the side stands run past the camera, which sees only part.
  int crowdSections;
};

// Every stand's terraces, roofs and boards go into three meshes: three draws for the lot.
struct StandMeshes {
  MeshBuilder terraces, roofs, boards;
};

void buildStand(const Stand& s, std::vector<SeatBlock>& seats, StandMeshes& out) {
  // Boxes are placed in the stand's own frame (x along, z back) and carried into the world. Along,
  // up and back make a mirrored frame, so x is carried as -along to keep the triangles' winding.
  glm::mat4 frame(1.0f);
  frame[0] = glm::vec4(-s.along, 0.0f);
  frame[1] = glm::vec4(0.0f, 1.0f, 0.0f, 0.0f);
  frame[2] = glm::vec4(s.back, 0.0f);
  frame[3] = glm::vec4(s.frontLeft, 1.0f);
  auto placed = [&](glm::vec3 centre, glm::vec3 size) {
    centre.x = -centre.x;
    return frame * glm::scale(glm::translate(glm::mat4(1.0f), centre), size);
  };
  static const std::shared_ptr<Mesh> unit = Mesh::box(glm::vec3(1.0f));
  // Each row is a layer from its riser back to the wall, not a slab down to the ground: the same
  // solid, but the rows' fronts no longer stand one behind another on screen, where a stand's
  // pixels were rasterized and depth-tested about six times over.
  MeshBuilder& terraces = out.terraces;
  const float depth = kRows * kRowDepth, wall = kWallTop, back = kStandDepth;
  float bottom = 0.0f;
  for (int r = 0; r < kRows; ++r) {
    const float top = kFirstRow + r * kRowRise, front = r * kRowDepth;
    terraces.add(0, *unit,
                 placed({s.length * 0.5f, (bottom + top) * 0.5f, (front + back) * 0.5f},
                        {s.length, top - bottom, back - front}));
    bottom = top;
  }
  terraces.add(
      0, *unit,
      placed({s.length * 0.5f, (bottom + wall) * 0.5f, depth + 0.3f}, {s.length, wall - bottom, 0.6f}));
  out.roofs.add(0, *unit, placed({s.length * 0.5f, wall, depth * 0.45f}, {s.length, 0.4f, depth * 1.1f}));

  // The boards' texture repeats every 16 m along the stand.
  auto band = Mesh::box({1.0f, 1.0f, 1.0f});
  for (size_t i = 0; i < band->uvs.size(); ++i) band->uvs[i].x *= s.length / 16.0f;
  band->markChanged();
  out.boards.add(0, *band, placed({s.length * 0.5f, kFirstRow * 0.5f, -0.15f}, {s.length, kFirstRow, 0.3f}));

  SeatBlock block;
  block.frontLeft = s.frontLeft + s.back * (kRowDepth * 0.5f) + glm::vec3(0.0f, kFirstRow, 0.0f);
  block.along = s.along;
  block.back = s.back;
  block.rows = kRows;
  block.rowDepth = kRowDepth;
  block.rowRise = kRowRise;
  block.seatWidth = 1.0f;
  block.seats = static_cast<int>(s.length);
  block.side = s.side;
  block.sections = s.crowdSections;
  seats.push_back(block);
}

// How high an eye on the pitch may be for the sky's lowest band to be hidden, and how far it can
// then look before the stands stop it: from a corner of the pitch to the far corner behind the
// stands' backs.
constexpr float kLowEye = 3.0f;
const float kFarthestLook = std::hypot(2.0f * kSideFront + kStandDepth, kEndFar + kStandDepth - kPitchNear);
// From there no ray this little above the horizon gets over the stands' walls, with a margin.
const float kLowSkyTop = 0.9f * std::atan((kWallTop - kLowEye) / kFarthestLook);
constexpr float kSkyRadius = 450.0f;

// A dome around everything, lighter at the horizon, drawn unlit (it has no normals): rings every
// 15 degrees, and one more just above the horizon where the stands' tops are seen from the pitch.
std::shared_ptr<Mesh> skyDome() {
  const float step = glm::radians(15.0f);
  std::vector<float> rings;
  for (int r = -6; r <= 6; ++r) {
    rings.push_back(step * static_cast<float>(r));
    if (r == 0) rings.push_back(kLowSkyTop);
  }
  constexpr int kSegments = 24;
  auto sky = std::make_shared<Mesh>();
  const glm::vec3 horizon{0.72f, 0.82f, 0.93f}, zenith{0.24f, 0.45f, 0.78f};
  auto shade = [&](float up) { return glm::mix(horizon, zenith, std::sqrt(std::clamp(up, 0.0f, 1.0f))); };
  const float band = std::sin(step);
  for (float elevation : rings)
    for (int s = 0; s < kSegments; ++s) {
      const float around = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
      const glm::vec3 v = kSkyRadius * glm::vec3(std::cos(elevation) * std::cos(around), std::sin(elevation),
                                                 std::cos(elevation) * std::sin(around));
      sky->vertices.push_back(v);
      // The low ring takes the colour the band's old facet had there, so the gradient is unchanged.
      const float up = v.y / kSkyRadius;
      const glm::vec3 colour =
          elevation == kLowSkyTop ? glm::mix(shade(0.0f), shade(band), up / band) : shade(up);
      sky->colors.push_back(glm::vec4(colour, 1.0f));
    }
  auto at = [](size_t ring, int s) { return static_cast<uint32_t>(ring * kSegments + (s % kSegments)); };
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < kSegments; ++s) {
      // Seen from inside: wound so that the eye at the centre sees their fronts.
      const uint32_t quad[4] = {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)};
      for (const auto& [a, b, c] :
           {std::array{quad[0], quad[1], quad[2]}, std::array{quad[0], quad[2], quad[3]}})
        if (sky->vertices[a] != sky->vertices[b] && sky->vertices[b] != sky->vertices[c] &&
            sky->vertices[a] != sky->vertices[c])
          sky->triangles.insert(sky->triangles.end(), {a, b, c});
    }
  sky->name = "Sky";
  sky->recalculateBounds();
  sky->markChanged();
  return sky;
}

// The dome's triangles whose highest corner is above `from` and at most `to` metres high. Every
// part keeps the whole dome's bounds, so that each is drawn with the sky, after everything else.
std::shared_ptr<Mesh> skyPart(const Mesh& dome, float from, float to, const char* name) {
  auto part = std::make_shared<Mesh>(dome);
  part->triangles.clear();
  for (size_t i = 0; i + 2 < dome.triangles.size(); i += 3) {
    float top = dome.vertices[dome.triangles[i]].y;
    for (size_t k = 1; k < 3; ++k) top = std::max(top, dome.vertices[dome.triangles[i + k]].y);
    if (top > from && top <= to)
      part->triangles.insert(part->triangles.end(), &dome.triangles[i], &dome.triangles[i + 3]);
  }
  part->name = name;
  part->markChanged();
  return part;
}

// Where the eye is walled in by the stands, in the space of a part placed at `at`: the pitch up
// to the boards, under the roofs. From there no ray below the walls' tops gets out, and the dome
// below the horizon is far lower.
Bounds walledIn(const glm::vec3& at) {
  return Bounds::fromMinMax(glm::vec3(-kSideFront, -2.0f, kPitchNear) - at,
                            glm::vec3(kSideFront, kWallTop - 0.5f, kPitchFar) - at);
}

// The same at head height, from where the stands hide the sky's lowest band as well.
Bounds lowOnThePitch(const glm::vec3& at) {
  return Bounds::fromMinMax(glm::vec3(-kSideFront, -2.0f, kPitchNear) - at,
                            glm::vec3(kSideFront, kLowEye, kPitchFar) - at);
}

// The corners between the stands, closed to the walls' height.
void closeCorners(MeshBuilder& terraces) {
  static const std::shared_ptr<Mesh> unit = Mesh::box(glm::vec3(1.0f));
  for (float side : {-1.0f, 1.0f})
    for (const auto& [from, to] :
         {std::pair{kSideEnd, kEndFar + kStandDepth}, std::pair{kEndNear - kStandDepth, kPitchNear}}) {
      const glm::vec3 centre{side * (kSideFront + kStandDepth * 0.5f), kWallTop * 0.5f, (from + to) * 0.5f};
      terraces.add(0, *unit,
                   glm::scale(glm::translate(glm::mat4(1.0f), centre), {kStandDepth, kWallTop, to - from}));
    }
}

// The four masts (and the empty one after them, which draws nothing), then the lamp banks.
struct FloodlightMeshes {
  std::vector<std::shared_ptr<Mesh>> masts;
  std::shared_ptr<Mesh> lamps;
};

FloodlightMeshes floodlightMeshes() {
  static const std::shared_ptr<Mesh> unit = Mesh::box(glm::vec3(1.0f));
  FloodlightMeshes out;
  MeshBuilder mast, bank;
  for (int i = 0; i < 4; ++i) {
    const float x = i % 2 ? 50.0f : -50.0f, z = i < 2 ? 104.0f : -24.0f, height = 34.0f;
    MeshBuilder mast;
    mast.add(0, *unit,
             glm::scale(glm::translate(glm::mat4(1.0f), {x, height * 0.5f, z}), {0.9f, height, 0.9f}));
    out.masts.push_back(mast.build("Floodlight"));
    // The lamp bank faces the centre spot; without normals it is drawn unlit, as a light.
    const glm::vec3 toCentre = glm::normalize(glm::vec3(-x, 0.0f, 40.0f - z));
    glm::mat4 face = glm::translate(glm::mat4(1.0f), glm::vec3(x, height + 1.5f, z) + toCentre * 0.6f);
    face = face * glm::rotate(glm::mat4(1.0f), std::atan2(toCentre.x, toCentre.z), glm::vec3(0, 1, 0));
    face = face * glm::rotate(glm::mat4(1.0f), glm::radians(20.0f), glm::vec3(1, 0, 0));
    bank.add(0, *unit, glm::scale(face, {6.0f, 3.0f, 0.3f}));
  }
  out.masts.push_back(mast.build("Floodlight"));
  out.lamps = bank.build("Lamps");
  out.lamps->normals.clear();
  out.lamps->markChanged();
  return out;
}

void buildFloodlights(World& world, GameObject& root, const FloodlightMeshes& meshes) {
  auto steel = colour("Mast", {0.62f, 0.63f, 0.66f, 1.0f});
  auto lamps = colour("Lamps", {1.0f, 0.98f, 0.88f, 1.0f});
  for (const std::shared_ptr<Mesh>& mast : meshes.masts) drawn(world, root, "Floodlight", mast, steel);
  drawn(world, root, "Lamps", meshes.lamps, lamps);
}

// What every stadium is made of is the same every time: made once per process and shared, so a
// penalty's load builds no meshes and the GPU keeps them.
struct StadiumGeometry {
  std::shared_ptr<Mesh> sky, skyLow, skyBelow, pitch, stands, roof, boards;
  std::vector<SeatBlock> seats;
  FloodlightMeshes floodlights;
};

const StadiumGeometry& stadiumGeometry() {
  static const StadiumGeometry g = [] {
    StadiumGeometry out;
    const std::shared_ptr<Mesh> dome = skyDome();
    const float lowTop = kSkyRadius * std::sin(kLowSkyTop) + 0.5f;
    out.sky = skyPart(*dome, lowTop, INFINITY, "Sky");
    out.skyLow = skyPart(*dome, 0.5f, lowTop, "SkyLow");
    out.skyBelow = skyPart(*dome, -INFINITY, 0.5f, "SkyBelow");
    // Divided finely enough for its light to be worked out at the corners.
    out.pitch = Mesh::plane(84.0f, 114.0f, 24);
    for (size_t i = 0; i < out.pitch->uvs.size(); ++i) {
      const glm::vec3& v = out.pitch->vertices[i];
      out.pitch->uvs[i] = {v.x / kGrassRepeat, v.z / kGrassRepeat};
    }
    out.pitch->markChanged();
    const glm::vec3 x{1, 0, 0}, z{0, 0, 1};
    const Stand stands[] = {
        {"StandBehindGoal", {kEndHalf, 0.0f, kEndFar}, -x, {}, 2.0f * kEndHalf, 1, 1},
        {"StandFarEnd", {-kEndHalf, 0.0f, kEndNear}, x, {}, 2.0f * kEndHalf, 0, 1},
        {"StandLeft", {-kSideFront, 0.0f, kSideEnd}, -z, {}, kSideEnd - kPitchNear, 0, 3},
        {"StandRight", {kSideFront, 0.0f, kPitchNear}, z, {}, kSideEnd - kPitchNear, 1, 3},
    };
    StandMeshes meshes;
    for (const Stand& s : stands) {
      // Away from the pitch: the stand's back is to its right as seen from the pitch.
      Stand placed = s;
      placed.back = glm::cross(glm::vec3(0, 1, 0), s.along);
      buildStand(placed, out.seats, meshes);
    }
    closeCorners(meshes.terraces);
    out.stands = meshes.terraces.build("Stands");
    out.roof = meshes.roofs.build("Roof");
    out.boards = meshes.boards.build("Boards");
    out.floodlights = floodlightMeshes();
    return out;
  }();
  return g;
}

}  // namespace

GameObject& buildStadium(World& world, const char* name) {
  const StadiumGeometry& geometry = stadiumGeometry();
  GameObject& root = world.createObject(name);
  auto sky = std::make_shared<Material>("Sky");
  const glm::vec3 skyAt{0.0f, 0.0f, 40.0f};
  MeshRenderer& above = drawn(world, root, "Sky", geometry.sky, sky);
  above.transform().localPosition = skyAt;
  // Mostly seen, so cheaper first and unchecked than tested last against the stands. The part below
  // is left out from within the stands; from above them the pitch is drawn over it.
  above.behindEverything = true;
  // Behind the stands from the pitch at head height, where the match is watched from.
  MeshRenderer& low = drawn(world, root, "SkyLow", geometry.skyLow, sky);
  low.transform().localPosition = skyAt;
  low.hiddenFromWithin = lowOnThePitch(skyAt);
  low.behindEverything = true;
  MeshRenderer& below = drawn(world, root, "SkyBelow", geometry.skyBelow, sky);
  below.transform().localPosition = skyAt;
  below.hiddenFromWithin = walledIn(skyAt);
  below.behindEverything = true;

  auto grass = std::make_shared<Material>("Grass");
  grass->setMainTexture(grassTexture());
  MeshRenderer& pitch = drawn(world, root, "Pitch", geometry.pitch, grass);
  pitch.receiveShadows = true;
  // Every camera is above the grass, from where nothing on the ground or above it is behind the
  // grass: it needs no depth test, and covering half the screen, its depth writes cost.
  pitch.behindEverything = true;
  pitch.transform().localPosition = {0.0f, 0.0f, 40.0f};

  auto concrete = colour("Stand", {0.5f, 0.52f, 0.58f, 1.0f});
  auto roof = colour("Roof", {0.82f, 0.84f, 0.88f, 1.0f});
  auto boards = std::make_shared<Material>("Boards");
  boards->setMainTexture(boardsTexture());
  drawn(world, root, "Stands", geometry.stands, concrete);
  drawn(world, root, "Roof", geometry.roof, roof);
  drawn(world, root, "Boards", geometry.boards, boards);
  buildCrowd(world, root, geometry.seats);
  buildFloodlights(world, root, geometry.floodlights);
  return root;
}

}  // namespace sh::content
