/*
 * Makes the goal net bulge where the ball hits it, each side being a grid of nodes that move only
 * along that side's outward direction. Sides are added first, then makeMesh() supplies the mesh,
 * and until then strikes and frames do nothing. Each frame lateUpdate() lets watchBall() turn an
 * approaching ball into node speeds, step() moves the nodes as damped springs, and writeMesh()
 * copies the offsets into the vertices. All sides share the flat arrays offset_ and speed_, each
 * from its own first index.
 */
#include "game/match/net_cords.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace sh {
namespace {

// Stiffness towards rest, pull between neighbours, damping: a bulge of a few tens of centimetres
// that is gone in about a second.
constexpr float kHold = 40.0f;
// Divided by columns + rows in step(): a 10 by 8 grid gets 900 / 18 = 50.
constexpr float kCoupling = 900.0f;
constexpr float kDamping = 5.0f;
constexpr float kMaxBulge = 0.45f;
// Inwards a node may move just 0.09 m, against 0.45 m outwards.
constexpr float kMinBulge = -0.2f * kMaxBulge;
// Longer steps could make the springs overshoot and swing ever wider.
constexpr float kMaxStep = 1.0f / 240.0f;

}  // namespace

// Returns the index that strike() and bulgeAt() take. `across` and `up` are used as given, so they
// must be unit vectors for width and height to be true lengths.
int NetCords::addSide(const Side& side, int columns, int rows) {
  Grid g;
  g.side = side;
  g.side.outward = glm::normalize(side.outward);
  // The border nodes never move, so a side needs at least two cells each way to have one node that
  // can.
  g.columns = std::max(columns, 2);
  g.rows = std::max(rows, 2);
  // Read before the arrays grow, so it is the index of this side's first node.
  g.first = offset_.size();
  const size_t nodes = static_cast<size_t>((g.columns + 1) * (g.rows + 1));
  offset_.resize(offset_.size() + nodes, 0.0f);
  speed_.resize(speed_.size() + nodes, 0.0f);
  grids_.push_back(g);
  return static_cast<int>(grids_.size()) - 1;
}

std::shared_ptr<Mesh> NetCords::restMesh() const {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "NetCords";
  const size_t nodes = offset_.size();
  mesh->vertices.resize(nodes);
  mesh->normals.resize(nodes);
  mesh->uvs.resize(nodes);
  size_t cells = 0;
  for (const Grid& g : grids_) cells += static_cast<size_t>(g.columns * g.rows);
  mesh->triangles.reserve(cells * 6);
  for (const Grid& g : grids_) {
    const Side& s = g.side;
    for (int r = 0; r <= g.rows; ++r)
      for (int c = 0; c <= g.columns; ++c) {
        const float u = static_cast<float>(c) / g.columns, v = static_cast<float>(r) / g.rows;
        const size_t i = node(g, c, r);
        mesh->vertices[i] = s.centre + s.across * ((u - 0.5f) * s.width) + s.up * ((v - 0.5f) * s.height);
        // One texture unit per net cell: a side 3 m wide with a cell of 0.1 runs from 0 to 30.
        mesh->uvs[i] = {u * s.width / cell, v * s.height / cell};
        mesh->normals[i] = s.outward;
      }
    for (int r = 0; r < g.rows; ++r)
      for (int c = 0; c < g.columns; ++c) {
        const auto a = static_cast<uint32_t>(node(g, c, r)), b = static_cast<uint32_t>(node(g, c + 1, r)),
                   d = static_cast<uint32_t>(node(g, c, r + 1)),
                   e = static_cast<uint32_t>(node(g, c + 1, r + 1));
        mesh->triangles.insert(mesh->triangles.end(), {a, d, b, b, d, e});
      }
  }
  // The bounds reach as far as a bulge may, so that culling never clips one, and never change.
  mesh->recalculateBounds();
  // Bit 0 of `corner` picks the column and bit 1 the row. Nodes move only along `outward`, so the
  // four corners pushed to both limits enclose every possible shape.
  for (const Grid& g : grids_)
    for (int corner = 0; corner < 4; ++corner) {
      const glm::vec3 at = mesh->vertices[node(g, corner % 2 ? g.columns : 0, corner / 2 ? g.rows : 0)];
      mesh->bounds.encapsulate(at + g.side.outward * kMaxBulge);
      mesh->bounds.encapsulate(at + g.side.outward * kMinBulge);
    }
  return mesh;
}

// Call it after the last addSide(), as the mesh has one vertex for each node known at this point.
std::shared_ptr<Mesh> NetCords::makeMesh() {
  // The goal is the same at every load: its net's rest mesh is made once.
  struct Shape {
    std::vector<Grid> grids;
    float cell = 0.0f;
    std::shared_ptr<Mesh> mesh;
  };
  static Shape shared;
  auto sameSides = [this] {
    return shared.cell == cell &&
           std::equal(grids_.begin(), grids_.end(), shared.grids.begin(), shared.grids.end(),
                      [](const Grid& a, const Grid& b) {
                        return a.columns == b.columns && a.rows == b.rows && a.side.centre == b.side.centre &&
                               a.side.across == b.side.across && a.side.up == b.side.up &&
                               a.side.outward == b.side.outward && a.side.width == b.side.width &&
                               a.side.height == b.side.height;
                      });
  };
  // A single shape is kept; a net with other sides or another cell size replaces it.
  if (!shared.mesh || !sameSides()) shared = {grids_, cell, restMesh()};
  mesh_ = shared.mesh;
  // The mesh may be in use by another net, so writeMesh() has to copy it before the first change.
  ownMesh_ = false;
  return mesh_;
}

void NetCords::writeMesh() {
  if (!ownMesh_) {
    mesh_ = std::make_shared<Mesh>(*mesh_);
    ownMesh_ = true;
    if (auto* r = getComponent<MeshRenderer>()) r->mesh = mesh_;
  }
  for (const Grid& g : grids_) {
    const Side& s = g.side;
    for (int r = 0; r <= g.rows; ++r)
      for (int c = 0; c <= g.columns; ++c) {
        const float u = static_cast<float>(c) / g.columns - 0.5f, v = static_cast<float>(r) / g.rows - 0.5f;
        const size_t i = node(g, c, r);
        // Worked out from the rest position each time, so no error builds up over the frames.
        mesh_->vertices[i] =
            s.centre + s.across * (u * s.width) + s.up * (v * s.height) + s.outward * offset_[i];
      }
  }
  mesh_->markChanged();
}

// `u` and `v` are metres from the side's centre. The push fades as a bell curve: a node 0.35 m
// away gets about 0.61 of `speed`, one 0.7 m away about 0.14. It adds to the speed already there,
// so strikes pile up.
void NetCords::strike(int side, float u, float v, float speed) {
  if (!mesh_ || side < 0 || side >= static_cast<int>(grids_.size())) return;
  Grid& g = grids_[static_cast<size_t>(side)];
  const float sigma = 0.35f;
  for (int r = 1; r < g.rows; ++r)
    for (int c = 1; c < g.columns; ++c) {
      const float du = (static_cast<float>(c) / g.columns - 0.5f) * g.side.width - u;
      const float dv = (static_cast<float>(r) / g.rows - 0.5f) * g.side.height - v;
      speed_[node(g, c, r)] += speed * std::exp(-(du * du + dv * dv) / (2.0f * sigma * sigma));
    }
  g.settled = false;
}

// Nothing is range-checked here: side, column and row must exist, the last column being `columns`
// itself.
float NetCords::bulgeAt(int side, int column, int row) const {
  return offset_[node(grids_[static_cast<size_t>(side)], column, row)];
}

bool NetCords::settled() const {
  return std::all_of(grids_.begin(), grids_.end(), [](const Grid& g) { return g.settled; });
}

void NetCords::step(Grid& g, float dt) {
  float largest = 0.0f;
  const float coupling = kCoupling / static_cast<float>(g.columns + g.rows);
  for (int r = 1; r < g.rows; ++r)
    for (int c = 1; c < g.columns; ++c) {
      const size_t i = node(g, c, r);
      const float pull = offset_[node(g, c - 1, r)] + offset_[node(g, c + 1, r)] +
                         offset_[node(g, c, r - 1)] + offset_[node(g, c, r + 1)] - 4.0f * offset_[i];
      // All speeds are updated from the old offsets before any offset moves, so the order of the
      // nodes makes no difference.
      speed_[i] += (coupling * pull - kHold * offset_[i] - kDamping * speed_[i]) * dt;
    }
  for (int r = 1; r < g.rows; ++r)
    for (int c = 1; c < g.columns; ++c) {
      const size_t i = node(g, c, r);
      offset_[i] = std::clamp(offset_[i] + speed_[i] * dt, kMinBulge, kMaxBulge);
      // Speed counts as well as offset, or the net would freeze while swinging through its rest
      // position.
      largest = std::max({largest, std::abs(offset_[i]), std::abs(speed_[i])});
    }
  if (largest < 1e-4f) {
    const size_t end = node(g, g.columns, g.rows) + 1;
    std::fill(offset_.begin() + static_cast<std::ptrdiff_t>(g.first),
              offset_.begin() + static_cast<std::ptrdiff_t>(end), 0.0f);
    std::fill(speed_.begin() + static_cast<std::ptrdiff_t>(g.first),
              speed_.begin() + static_cast<std::ptrdiff_t>(end), 0.0f);
    g.settled = true;
  }
}

// A ball closing on the side from inside the goal strikes it once, until it has left again.
void NetCords::watchBall(Grid& g, const glm::vec3& ballHere, float dt) {
  const Side& s = g.side;
  const glm::vec3 p = ballHere - s.centre;
  // Negative inside the goal, zero on the resting net, positive beyond it.
  const float along = glm::dot(p, s.outward);
  if (g.haveLastBall) {
    const float closing = (along - glm::dot(g.lastBall, s.outward)) / dt;
    const float u = glm::dot(p, s.across), v = glm::dot(p, s.up);
    const bool over = std::abs(u) < s.width * 0.5f && std::abs(v) < s.height * 0.5f;
    // There is no upper limit on `along`, so a fast ball that passes the net within one frame
    // still strikes it.
    if (!g.struck && over && along > -(ballRadius + 0.2f) && closing > 1.0f) {
      // A ball closing at 20 m/s pushes with 3 m/s; from 30 m/s on it stays at 4.5. The index
      // comes from the address, so `g` must be an element of grids_.
      strike(static_cast<int>(&g - grids_.data()), u, v, std::min(closing, 30.0f) * 0.15f);
      g.struck = true;
    }
    // The release distance is 0.4 m further off than the strike distance, so a ball jittering near
    // the net does not strike again and again.
    if (along < -(ballRadius + 0.6f)) g.struck = false;
  }
  g.lastBall = p;
  g.haveLastBall = true;
}

void NetCords::lateUpdate() {
  if (!mesh_) return;
  const float dt = std::min(world().time().deltaTime, 1.0f / 20.0f);
  if (ball && dt > 0.0f) {
    // The sides are laid out in this object's own space, so the ball is brought into it.
    const glm::vec3 here = transform().inverseTransformPoint(ball->transform().position());
    for (Grid& g : grids_) watchBall(g, here, dt);
  }
  if (dt <= 0.0f) return;
  bool moved = false;
  // A frame of 0.01 s gives ceil(2.4) = 3 steps of about 3.3 ms.
  const int steps = static_cast<int>(std::ceil(dt / kMaxStep));
  for (Grid& g : grids_) {
    if (g.settled) continue;
    // Set before stepping, so the frame in which a side settles still writes its flat shape.
    moved = true;
    for (int i = 0; i < steps; ++i) step(g, dt / static_cast<float>(steps));
  }
  if (moved) writeMesh();
}

}  // namespace sh
