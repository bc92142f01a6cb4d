#pragma once
#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace sh {

class Material;
class Mesh;

// One part of what moved in a penalty, as it is drawn: its place in the tree, and the mesh it
// carries, if any.
struct ReplayNode {
  int parent = -1;  // index into the same list; -1 for a tracked root, whose poses are in world space
  std::string name;
  int layer = 0;
  glm::vec3 scale{1.0f};
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  bool skinned = false;
  std::vector<int> bones;  // node indexes, for a skinned mesh
  int rootBone = -1;
};

struct ReplayPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The transforms of everything that moved in one penalty, frame by frame, from a second before the
// kick to its outcome. Played back as recorded: nothing is simulated again.
struct PenaltyReplay {
  int shotNum = 0;
  bool goal = false;
  std::vector<ReplayNode> nodes;
  std::vector<float> times;       // seconds of game time, one per frame
  std::vector<ReplayPose> poses;  // frame-major: frame f, node n at f * nodes.size() + n

  size_t frames() const { return times.size(); }
  const ReplayPose& pose(size_t frame, size_t node) const { return poses[frame * nodes.size() + node]; }
  /// What the frames take; the nodes share their meshes with the match and count for little.
  size_t bytes() const { return poses.size() * sizeof(ReplayPose) + times.size() * sizeof(float); }
};

// The penalties of the current match, newest last, in a bounded buffer: adding one that would
// overflow it drops the oldest first, so the deciding penalty is always kept.
class ReplayStore {
 public:
  static constexpr size_t kMaxBytes = size_t{16} << 20;

  void add(PenaltyReplay replay);
  void clear() { penalties_.clear(); }
  const std::vector<PenaltyReplay>& penalties() const { return penalties_; }
  size_t bytes() const;

 private:
  std::vector<PenaltyReplay> penalties_;
};

}  // namespace sh
