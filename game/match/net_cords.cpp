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

// A cord bends at every second grid line it crosses (and at the far edge): a bulge stays round
// and there are half the lines to draw, each costing a software rasterizer as much as a triangle.
constexpr int kBendEvery = 2;
int nextBend(int at, int last) {
  return at == last ? at + 1 : std::min(at + kBendEvery, last);
}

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

// Each side's cords across and up, every `cell` metres from edge to edge, each cut where it
// crosses the grid's lines (see kBendEvery) so that it bends with the grid: `bentLines_`. At rest
// a cord is straight, and one line from end to end draws it: `straightLines_`.
void NetCords::layCords() {
  cordPoints_.clear();
  bentLines_.clear();
  straightLines_.clear();
  auto point = [this](size_t a, size_t b, float t) {
    cordPoints_.push_back({static_cast<uint32_t>(a), static_cast<uint32_t>(b), t});
    return static_cast<uint32_t>(cordPoints_.size() - 1);
  };
  auto endCord = [this](uint32_t first) {
    straightLines_.insert(straightLines_.end(), {first, static_cast<uint32_t>(cordPoints_.size() - 1)});
  };
  for (Grid& g : grids_) {
    g.firstVertex = cordPoints_.size();
    g.bent = {bentLines_.size(), 0};
    g.straight = {straightLines_.size(), 0};
    const float step = std::max(cell, 0.01f);
    const int across = std::max(1, static_cast<int>(std::lround(g.side.width / step)));
    const int up = std::max(1, static_cast<int>(std::lround(g.side.height / step)));
    for (int k = 0; k <= across; ++k) {
      const float x = static_cast<float>(k) / across * g.columns;
      const int c = std::min(static_cast<int>(x), g.columns - 1);
      const auto first = static_cast<uint32_t>(cordPoints_.size());
      for (int r = 0; r <= g.rows; r = nextBend(r, g.rows)) {
        const uint32_t i = point(node(g, c, r), node(g, c + 1, r), x - c);
        if (r > 0) bentLines_.insert(bentLines_.end(), {i - 1, i});
      }
      endCord(first);
    }
    for (int k = 0; k <= up; ++k) {
      const float y = static_cast<float>(k) / up * g.rows;
      const int r = std::min(static_cast<int>(y), g.rows - 1);
      const auto first = static_cast<uint32_t>(cordPoints_.size());
      for (int c = 0; c <= g.columns; c = nextBend(c, g.columns)) {
        const uint32_t i = point(node(g, c, r), node(g, c, r + 1), y - r);
        if (c > 0) bentLines_.insert(bentLines_.end(), {i - 1, i});
      }
      endCord(first);
    }
    g.vertexEnd = cordPoints_.size();
    g.bent.second = bentLines_.size();
    g.straight.second = straightLines_.size();
  }
}

glm::vec3 NetCords::nodeAt(const Grid& g, int c, int r) const {
  const Side& s = g.side;
  const float u = static_cast<float>(c) / g.columns - 0.5f, v = static_cast<float>(r) / g.rows - 0.5f;
  return s.centre + s.across * (u * s.width) + s.up * (v * s.height) + s.outward * offset_[node(g, c, r)];
}

void NetCords::placeCords(Mesh& mesh) {
  nodes_.resize(offset_.size());
  for (const Grid& g : grids_)
    for (int r = 0; r <= g.rows; ++r)
      for (int c = 0; c <= g.columns; ++c) nodes_[node(g, c, r)] = nodeAt(g, c, r);
  mesh.vertices.resize(cordPoints_.size());
  for (size_t i = 0; i < cordPoints_.size(); ++i) {
    const CordPoint& p = cordPoints_[i];
    mesh.vertices[i] = nodes_[p.a] + (nodes_[p.b] - nodes_[p.a]) * p.t;
  }
}

std::shared_ptr<Mesh> NetCords::restMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "NetCords";
  mesh->topology = Mesh::Topology::Lines;
  layCords();
  mesh->triangles = straightLines_;
  placeCords(*mesh);
  mesh->normals.resize(mesh->vertices.size());
  for (const Grid& g : grids_)
    std::fill(mesh->normals.begin() + static_cast<std::ptrdiff_t>(g.firstVertex),
              mesh->normals.begin() + static_cast<std::ptrdiff_t>(g.vertexEnd), g.side.outward);
  // The bounds reach as far as a bulge may, so that culling never clips one, and never change.
  mesh->recalculateBounds();
  for (const Grid& g : grids_)
    for (int corner = 0; corner < 4; ++corner) {
      const glm::vec3 at = nodeAt(g, corner % 2 ? g.columns : 0, corner / 2 ? g.rows : 0);
      mesh->bounds.encapsulate(at + g.side.outward * kMaxBulge);
      mesh->bounds.encapsulate(at + g.side.outward * kMinBulge);
    }
  return mesh;
}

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
  if (!shared.mesh || !sameSides()) {
    shared = {grids_, cell, restMesh()};
  } else {
    layCords();
  }
  rest_ = shared.mesh;
  mesh_ = rest_;
  own_.reset();
  return mesh_;
}

void NetCords::show(const std::shared_ptr<Mesh>& mesh) {
  if (mesh_ == mesh) return;
  mesh_ = mesh;
  if (auto* r = getComponent<MeshRenderer>()) r->mesh = mesh_;
}

void NetCords::writeMesh() {
  // Kept from one strike to the next: a strike allocates a mesh only the first time.
  if (!own_) {
    own_ = std::make_shared<Mesh>(*rest_);
    own_->triangles.reserve(bentLines_.size());
  }
  bool relaid = mesh_ != own_;
  for (Grid& g : grids_) {
    relaid = relaid || g.drawnBent == g.settled;
    g.drawnBent = !g.settled;
  }
  // Only the sides that move bend; the others keep their straight cords.
  if (relaid) {
    own_->triangles.clear();
    for (const Grid& g : grids_) {
      const auto& lines = g.drawnBent ? bentLines_ : straightLines_;
      const auto [from, to] = g.drawnBent ? g.bent : g.straight;
      own_->triangles.insert(own_->triangles.end(), lines.begin() + static_cast<std::ptrdiff_t>(from),
                             lines.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  show(own_);
  placeCords(*own_);
  own_->markChanged();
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

std::pair<size_t, size_t> NetCords::sideVertices(int side) const {
  if (side < 0 || side >= static_cast<int>(grids_.size())) return {0, 0};
  const Grid& g = grids_[static_cast<size_t>(side)];
  return {g.firstVertex, g.vertexEnd};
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
    const glm::vec3 here = transform().inverseTransformPoint(ball->transform().position());
    for (Grid& g : grids_) watchBall(g, here, dt);
  }
  if (dt <= 0.0f) return;
  bool moved = false;
  const int steps = static_cast<int>(std::ceil(dt / kMaxStep));
  for (Grid& g : grids_) {
    if (g.settled) continue;
    moved = true;
    for (int i = 0; i < steps; ++i) step(g, dt / static_cast<float>(steps));
  }
  if (!moved) return;
  writeMesh();
  // Straight again: the lines from end to end draw it as well, in a fraction of the lines.
  if (settled()) show(rest_);
}

}  // namespace sh
