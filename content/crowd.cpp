#include "content/crowd.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/mesh_parts.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace sh::content {
namespace {

// A fixed hash, not the game's random generator: the art must not move the game's dice.
float hash(uint32_t i, uint32_t salt) {
  uint32_t h = i * 2654435761u ^ salt * 2246822519u;
  h = (h ^ (h >> 15)) * 2246822519u;
  return static_cast<float>((h ^ (h >> 13)) & 0xffffu) / 65535.0f;
}

constexpr int kQuadVertices = 4;
// Per figure: the shirt's card, then the head's, both facing the pitch: from there nobody sees a
// fan's sides, and thousands of small boxes cost a software rasterizer more than the rest of the
// frame. The uv's x keeps the side (0, 1) or 2 for a neutral shirt, its y a shade, for colourCrowd.
constexpr int kFigureVertices = 2 * kQuadVertices;

// The figures of a set of blocks, tagged for colourCrowd, with the centre of each group.
struct CrowdShape {
  std::vector<SeatBlock> blocks;
  std::shared_ptr<Mesh> mesh;
  std::vector<glm::vec3> groupCentres;
};

bool sameBlocks(const std::vector<SeatBlock>& a, const std::vector<SeatBlock>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SeatBlock& x, const SeatBlock& y) {
    return x.frontLeft == y.frontLeft && x.along == y.along && x.back == y.back && x.rows == y.rows &&
           x.seats == y.seats && x.rowDepth == y.rowDepth && x.rowRise == y.rowRise &&
           x.seatWidth == y.seatWidth && x.side == y.side;
  });
}

CrowdShape shapeOf(const std::vector<SeatBlock>& blocks) {
  CrowdShape out;
  out.blocks = blocks;
  MeshBuilder builder;
  static const std::shared_ptr<Mesh> card = Mesh::quad(1.0f, 1.0f);
  // A card of `size` facing the pitch from `back`, centred on `at`.
  auto addCard = [&](const SeatBlock& b, glm::vec3 at, glm::vec2 size, int bone) {
    const glm::vec3 up{0.0f, 1.0f, 0.0f}, back = glm::normalize(b.back);
    glm::mat4 place(1.0f);
    place[0] = glm::vec4(glm::cross(up, back) * size.x, 0.0f);
    place[1] = glm::vec4(up * size.y, 0.0f);
    place[2] = glm::vec4(back, 0.0f);
    place[3] = glm::vec4(at, 1.0f);
    builder.add(0, *card, place, bone);
  };
  std::vector<glm::vec3>& groupCentres = out.groupCentres;
  std::vector<glm::vec2> tags;
  uint32_t seatIndex = 0;
  for (const SeatBlock& b : blocks) {
    const int groupsAlong = (b.seats + kSeatsPerGroup - 1) / kSeatsPerGroup;
    const int firstGroup = static_cast<int>(groupCentres.size());
    for (int g = 0; g < groupsAlong; ++g) {
      const float mid = (std::min((g + 1) * kSeatsPerGroup, b.seats) + g * kSeatsPerGroup) * 0.5f;
      groupCentres.push_back(b.frontLeft + b.along * (mid * b.seatWidth) +
                             (b.back * b.rowDepth + glm::vec3(0, b.rowRise, 0)) * (b.rows * 0.5f));
    }
    for (int r = 0; r < b.rows; ++r)
      for (int s = 0; s < b.seats; ++s) {
        ++seatIndex;
        if (hash(seatIndex, 1) < 0.12f) continue;  // an empty seat
        const int bone = firstGroup + s / kSeatsPerGroup;
        const float jitter = (hash(seatIndex, 2) - 0.5f) * 0.25f;
        const float height = 0.9f + hash(seatIndex, 3) * 0.25f;
        const glm::vec3 seat = b.frontLeft + b.along * ((s + 0.5f + jitter) * b.seatWidth) +
                               b.back * (r * b.rowDepth) + glm::vec3(0.0f, r * b.rowRise, 0.0f);
        // Shirt and head as seen from the pitch; a figure is about a seat wide.
        const glm::vec3 front = -glm::normalize(b.back);
        addCard(b, seat + front * 0.25f + glm::vec3(0, height * 0.35f, 0), {0.5f, height * 0.7f}, bone);
        addCard(b, seat + front * 0.13f + glm::vec3(0, height * 0.7f + 0.14f, 0), {0.26f, 0.28f}, bone);
        const float neutral = hash(seatIndex, 4) < 0.15f ? 2.0f : static_cast<float>(b.side);
        tags.push_back({neutral, 0.7f + 0.3f * hash(seatIndex, 5)});
      }
  }
  auto mesh = builder.build("Crowd");
  // Every figure's vertices carry its tag; colourCrowd reads them back.
  for (size_t f = 0; f < tags.size(); ++f)
    for (int v = 0; v < kFigureVertices; ++v)
      mesh->uvs[f * kFigureVertices + static_cast<size_t>(v)] = tags[f];

  // A bone stands at its group's centre when the crowd is made, turned and scaled by nothing.
  for (const glm::vec3& centre : groupCentres)
    mesh->bindPoses.push_back(glm::translate(glm::mat4(1.0f), -centre));
  out.mesh = mesh;
  return out;
}

}  // namespace

GameObject& buildCrowd(World& world, GameObject& parent, const std::vector<SeatBlock>& blocks) {
  // The stadium asks for the same blocks at every load: their figures are made once.
  static CrowdShape shape;
  if (!shape.mesh || !sameBlocks(shape.blocks, blocks)) shape = shapeOf(blocks);
  GameObject& crowd = world.createObject("CrowdStands", &parent);
  // One mesh for every crowd: only one stadium is ever in view, and each is coloured as it is made.
  const std::shared_ptr<Mesh>& mesh = shape.mesh;
  const std::vector<glm::vec3>& groupCentres = shape.groupCentres;

  SkinnedMeshRenderer& r = crowd.addComponent<SkinnedMeshRenderer>();
  // A group's bone is a pose, not an object: a penalty's load makes the crowd as one object.
  r.bonePoses.reserve(groupCentres.size());
  for (const glm::vec3& centre : groupCentres) r.bonePoses.push_back(glm::translate(glm::mat4(1.0f), centre));
  if (mesh->colors.size() != mesh->vertices.size())  // the first crowd; later ones keep the last teams'
    colourCrowd(*mesh, {0.15f, 0.3f, 0.75f, 1.0f}, {0.8f, 0.15f, 0.15f, 1.0f});
  r.mesh = mesh;
  r.boundsPadding = kSeatsPerGroup * 1.0f + 4.0f;
  r.castShadows = false;
  r.receiveShadows = false;
  auto material = std::make_shared<Material>("Crowd");
  material->setFloat(Material::kVertexLit, 1.0f);
  r.setMaterial(material);
  return crowd;
}

void colourCrowd(Mesh& mesh, const glm::vec4& home, const glm::vec4& away) {
  // Most loads colour the shared crowd for the teams it already wears: only a change repaints it
  // (and sends the mesh to the GPU again).
  static const Mesh* painted = nullptr;
  static glm::vec4 paintedHome{0.0f}, paintedAway{0.0f};
  if (&mesh == painted && home == paintedHome && away == paintedAway &&
      mesh.colors.size() == mesh.vertices.size())
    return;
  painted = &mesh;
  paintedHome = home;
  paintedAway = away;
  static const glm::vec4 neutral[] = {{0.9f, 0.9f, 0.88f, 1.0f},
                                      {0.2f, 0.2f, 0.22f, 1.0f},
                                      {0.95f, 0.8f, 0.2f, 1.0f},
                                      {0.3f, 0.5f, 0.3f, 1.0f}};
  static const glm::vec4 skin[] = {
      {0.96f, 0.8f, 0.69f, 1.0f}, {0.78f, 0.57f, 0.44f, 1.0f}, {0.45f, 0.3f, 0.22f, 1.0f}};
  mesh.colors.resize(mesh.vertices.size());
  const size_t figures = mesh.vertices.size() / kFigureVertices;
  for (size_t f = 0; f < figures; ++f) {
    const glm::vec2 tag = mesh.uvs[f * kFigureVertices];
    const auto i = static_cast<uint32_t>(f);
    glm::vec4 shirt = tag.x > 1.5f ? neutral[i % 4] : (tag.x > 0.5f ? away : home);
    shirt = glm::vec4(glm::vec3(shirt) * tag.y, 1.0f);
    const glm::vec4 head = skin[(i / 4) % 3];
    for (int v = 0; v < kQuadVertices; ++v) {
      mesh.colors[f * kFigureVertices + static_cast<size_t>(v)] = shirt;
      mesh.colors[f * kFigureVertices + kQuadVertices + static_cast<size_t>(v)] = head;
    }
  }
  mesh.markChanged();
}

}  // namespace sh::content
