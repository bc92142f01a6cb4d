#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Mesh;

// The goal net drawn as cords: each side a small spring grid held at its edges that bulges where
// the ball runs into it and settles again. The cords are lines laid over the grid, `cell` apart,
// each point of a cord carried by the two grid nodes it lies between. Every side lives in one
// mesh, moved in place, so a net is one object and one draw. A net at rest draws a mesh shared by
// every net of the same shape (made once per process, kept by the GPU), each cord a single straight
// line; while it moves it draws its own copy, set on the object's MeshRenderer, in which the cords of
// the sides that move bend with the grid. Drawing only; the colliders are elsewhere.
class NetCords : public Component {
 public:
  // A side of the net in the object's space: centred on `centre`, spanned by `across` and `up`,
  // bulging along `outward`.
  struct Side {
    glm::vec3 centre{0.0f};
    glm::vec3 across{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 outward{0.0f, 0.0f, 1.0f};
    float width = 1.0f;
    float height = 1.0f;
  };

  /// Metres between cords.
  float cell = 0.12f;
  float ballRadius = 0.11f;
  Ref<GameObject> ball;

  /// Adds a side of `columns` × `rows` cells and returns its index; all before makeMesh.
  int addSide(const Side& side, int columns, int rows);
  /// The mesh of every side, at rest; call once they are added.
  std::shared_ptr<Mesh> makeMesh();
  /// What is drawn now: the shared mesh at rest, or the net's own while it moves.
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void lateUpdate() override;
  /// Pushes the cords of `side` near its point (u, v) outward at `speed` m/s.
  void strike(int side, float u, float v, float speed);
  float bulgeAt(int side, int column, int row) const;
  /// Where `side`'s cords are in the mesh: the first vertex and one past the last.
  std::pair<size_t, size_t> sideVertices(int side) const;
  bool settled() const;

 private:
  struct Grid {
    Side side;
    int columns = 0, rows = 0;
    size_t first = 0;                          // its first node in the arrays
    size_t firstVertex = 0, vertexEnd = 0;     // its cords' points in the mesh
    std::pair<size_t, size_t> bent, straight;  // its lines in bentLines_ and straightLines_
    bool drawnBent = false;
    glm::vec3 lastBall{0.0f};
    bool haveLastBall = false;
    bool struck = false;
    bool settled = true;
  };
  size_t node(const Grid& g, int c, int r) const {
    return g.first + static_cast<size_t>(r * (g.columns + 1) + c);
  }
  void watchBall(Grid& g, const glm::vec3& ballHere, float dt);
  void step(Grid& g, float dt);
  // A point of a cord: between nodes `a` and `b`, `t` of the way.
  struct CordPoint {
    uint32_t a = 0, b = 0;
    float t = 0.0f;
  };
  void layCords();
  glm::vec3 nodeAt(const Grid& g, int c, int r) const;
  void placeCords(Mesh& mesh);
  std::shared_ptr<Mesh> restMesh();
  void writeMesh();
  void show(const std::shared_ptr<Mesh>& mesh);

  std::vector<Grid> grids_;
  std::vector<float> offset_, speed_;
  std::vector<CordPoint> cordPoints_;
  std::vector<glm::vec3> nodes_;  // scratch: every node where it is now
  std::vector<uint32_t> bentLines_, straightLines_;
  std::shared_ptr<Mesh> mesh_, rest_, own_;
};

}  // namespace sh
