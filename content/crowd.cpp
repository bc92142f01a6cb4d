#include "content/crowd.h"

#include <algorithm>
#include <cmath>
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
// frame. The uv keeps what colourCrowd needs: x the side (0, 1; 2 a neutral shirt) plus four times
// the figure's number in the whole crowd (its neutral shirt and skin follow that number, whichever
// section it is in), y a shade.
constexpr int kFigureVertices = 2 * kQuadVertices;
constexpr float kTagSides = 4.0f;

struct Section {
  std::shared_ptr<Mesh> mesh;
  std::vector<glm::vec3> groupCentres;
  float padding = 0.0f;
};

// The figures of a set of blocks, tagged for colourCrowd, section by section.
struct CrowdShape {
  std::vector<SeatBlock> blocks;
  std::vector<Section> sections;
};

bool sameBlocks(const std::vector<SeatBlock>& a, const std::vector<SeatBlock>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SeatBlock& x, const SeatBlock& y) {
    return x.frontLeft == y.frontLeft && x.along == y.along && x.back == y.back && x.rows == y.rows &&
           x.seats == y.seats && x.rowDepth == y.rowDepth && x.rowRise == y.rowRise &&
           x.seatWidth == y.seatWidth && x.side == y.side && x.sections == y.sections;
  });
}

// A group's figures lie within this of its centre, cheering included: a section's box is its
// groups' centres grown by it.
float groupReach(const SeatBlock& b) {
  const float along = kSeatsPerGroup * b.seatWidth * 0.5f;
  const float back = b.rows * b.rowDepth * 0.5f;
  const float up = b.rows * b.rowRise * 0.5f + 2.0f;  // a tall fan's head, jumping
  return std::max({along, back, up}) + 0.5f;
}

// Seats are numbered across all blocks, row by row, for the art's hashes; figures (the seats that
// are taken) likewise, for their colours. Both keep the numbers one crowd mesh had.
// `seatBase` is the number before the block's first seat; `figureOfSeat` has the block's figures
// by seat (row by row), -1 for an empty seat.
Section sectionOf(const SeatBlock& b, int firstGroup, int lastGroup, uint32_t seatBase,
                  const std::vector<int>& figureOfSeat) {
  Section out;
  MeshBuilder builder;
  static const std::shared_ptr<Mesh> card = Mesh::quad(1.0f, 1.0f);
  // A card of `size` facing the pitch from `back`, centred on `at`.
  auto addCard = [&](glm::vec3 at, glm::vec2 size, int bone) {
    const glm::vec3 up{0.0f, 1.0f, 0.0f}, back = glm::normalize(b.back);
    glm::mat4 place(1.0f);
    place[0] = glm::vec4(glm::cross(up, back) * size.x, 0.0f);
    place[1] = glm::vec4(up * size.y, 0.0f);
    place[2] = glm::vec4(back, 0.0f);
    place[3] = glm::vec4(at, 1.0f);
    builder.add(0, *card, place, bone);
  };
  for (int g = firstGroup; g < lastGroup; ++g) {
    const float mid = (std::min((g + 1) * kSeatsPerGroup, b.seats) + g * kSeatsPerGroup) * 0.5f;
    out.groupCentres.push_back(b.frontLeft + b.along * (mid * b.seatWidth) +
                               (b.back * b.rowDepth + glm::vec3(0, b.rowRise, 0)) * (b.rows * 0.5f));
  }
  std::vector<glm::vec2> tags;
  const int fromSeat = firstGroup * kSeatsPerGroup, endSeat = std::min(lastGroup * kSeatsPerGroup, b.seats);
  for (int r = 0; r < b.rows; ++r)
    for (int s = fromSeat; s < endSeat; ++s) {
      const size_t inBlock = static_cast<size_t>(r * b.seats + s);
      const int figure = figureOfSeat[inBlock];
      if (figure < 0) continue;  // an empty seat
      const uint32_t seatIndex = seatBase + static_cast<uint32_t>(inBlock) + 1;
      const int bone = s / kSeatsPerGroup - firstGroup;
      const float jitter = (hash(seatIndex, 2) - 0.5f) * 0.25f;
      const float height = 0.9f + hash(seatIndex, 3) * 0.25f;
      const glm::vec3 seat = b.frontLeft + b.along * ((s + 0.5f + jitter) * b.seatWidth) +
                             b.back * (r * b.rowDepth) + glm::vec3(0.0f, r * b.rowRise, 0.0f);
      // Shirt and head as seen from the pitch; a figure is about a seat wide.
      const glm::vec3 front = -glm::normalize(b.back);
      addCard(seat + front * 0.25f + glm::vec3(0, height * 0.35f, 0), {0.5f, height * 0.7f}, bone);
      addCard(seat + front * 0.13f + glm::vec3(0, height * 0.7f + 0.14f, 0), {0.26f, 0.28f}, bone);
      const float side = hash(seatIndex, 4) < 0.15f ? 2.0f : static_cast<float>(b.side);
      tags.push_back({side + kTagSides * static_cast<float>(figure), 0.7f + 0.3f * hash(seatIndex, 5)});
    }
  auto mesh = builder.build("Crowd");
  // Every figure's vertices carry its tag; colourCrowd reads them back.
  for (size_t f = 0; f < tags.size(); ++f)
    for (int v = 0; v < kFigureVertices; ++v)
      mesh->uvs[f * kFigureVertices + static_cast<size_t>(v)] = tags[f];
  // A bone stands at its group's centre when the crowd is made, turned and scaled by nothing.
  for (const glm::vec3& centre : out.groupCentres)
    mesh->bindPoses.push_back(glm::translate(glm::mat4(1.0f), -centre));
  out.mesh = mesh;
  out.padding = groupReach(b);
  return out;
}

bool emptySeat(uint32_t seatIndex) {
  return hash(seatIndex, 1) < 0.12f;
}

CrowdShape shapeOf(const std::vector<SeatBlock>& blocks) {
  CrowdShape out;
  out.blocks = blocks;
  uint32_t seatBase = 0;
  int figures = 0;
  for (const SeatBlock& b : blocks) {
    std::vector<int> figureOfSeat(static_cast<size_t>(std::max(b.rows, 0) * std::max(b.seats, 0)));
    for (size_t i = 0; i < figureOfSeat.size(); ++i)
      figureOfSeat[i] = emptySeat(seatBase + static_cast<uint32_t>(i) + 1) ? -1 : figures++;
    const int groups = (std::max(b.seats, 0) + kSeatsPerGroup - 1) / kSeatsPerGroup;
    const int sections = b.rows > 0 && groups > 0 ? std::clamp(b.sections, 1, groups) : 0;
    for (int k = 0; k < sections; ++k) {
      const int first = groups * k / sections, last = groups * (k + 1) / sections;
      out.sections.push_back(sectionOf(b, first, last, seatBase, figureOfSeat));
    }
    seatBase += static_cast<uint32_t>(figureOfSeat.size());
  }
  return out;
}

// What a mesh was last painted in: most loads colour the shared crowd for the teams it already
// wears, and only a change repaints it (and sends it to the GPU again).
struct Painted {
  const Mesh* mesh;
  glm::vec4 home, away;
};

std::vector<Painted>& paintedMeshes() {
  static std::vector<Painted> painted;
  return painted;
}

}  // namespace

GameObject& buildCrowd(World& world, GameObject& parent, const std::vector<SeatBlock>& blocks) {
  // The stadium asks for the same blocks at every load: their figures are made once.
  static CrowdShape shape;
  if (shape.sections.empty() || !sameBlocks(shape.blocks, blocks)) shape = shapeOf(blocks);
  GameObject& crowd = world.createObject("CrowdStands", &parent);
  auto material = std::make_shared<Material>("Crowd");
  material->setFloat(Material::kVertexLit, 1.0f);
  // One set of meshes for every crowd: only one stadium is ever in view, and each is coloured as
  // it is made.
  for (const Section& section : shape.sections) {
    GameObject& part = world.createObject("CrowdSection", &crowd);
    SkinnedMeshRenderer& r = part.addComponent<SkinnedMeshRenderer>();
    // A group's bone is a pose, not an object: a penalty's load makes a section as one object.
    r.bonePoses.reserve(section.groupCentres.size());
    for (const glm::vec3& centre : section.groupCentres)
      r.bonePoses.push_back(glm::translate(glm::mat4(1.0f), centre));
    const std::shared_ptr<Mesh>& mesh = section.mesh;
    if (mesh->colors.size() != mesh->vertices.size())  // the first crowd; later ones keep the last teams'
      colourCrowd(*mesh, {0.15f, 0.3f, 0.75f, 1.0f}, {0.8f, 0.15f, 0.15f, 1.0f});
    r.mesh = mesh;
    r.boundsPadding = section.padding;
    r.castShadows = false;
    r.receiveShadows = false;
    r.setMaterial(material);
  }
  return crowd;
}

void colourCrowd(Mesh& mesh, const glm::vec4& home, const glm::vec4& away) {
  std::vector<Painted>& painted = paintedMeshes();
  auto it = std::find_if(painted.begin(), painted.end(), [&](const Painted& p) { return p.mesh == &mesh; });
  if (it != painted.end() && it->home == home && it->away == away &&
      mesh.colors.size() == mesh.vertices.size())
    return;
  if (it == painted.end()) it = painted.insert(painted.end(), {&mesh, home, away});
  it->home = home;
  it->away = away;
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
    const float side = std::fmod(tag.x, kTagSides);
    const auto i = static_cast<uint32_t>(tag.x / kTagSides);
    glm::vec4 shirt = side > 1.5f ? neutral[i % 4] : (side > 0.5f ? away : home);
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
