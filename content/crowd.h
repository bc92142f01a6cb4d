#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/mesh.h"

namespace sh::content {

// One block of seats: rows rising away from the pitch, seats along `along`.
struct SeatBlock {
  glm::vec3 frontLeft{0.0f};  // the first row's first seat, on its step
  glm::vec3 along{1.0f, 0.0f, 0.0f};
  glm::vec3 back{0.0f, 0.0f, 1.0f};  // away from the pitch, level
  int rows = 8;
  int seats = 50;
  float rowDepth = 0.9f, rowRise = 0.5f, seatWidth = 1.0f;
  /// 0 the home team's fans, 1 the visitors'.
  int side = 0;
  /// Drawn as this many renderers along its length, so that the parts out of view are culled.
  int sections = 1;
};

/// Seats per group: a group moves as one (one bone), so a section of a block is one skinned draw.
inline constexpr int kSeatsPerGroup = 12;

// The crowd of all blocks: low figures (shirt and head) in their side's colours, a group of
// neighbours to a bone. Returns the object "CrowdStands", whose children "CrowdSection" each draw
// one section as a skinned mesh, the groups its renderer's bone poses at their centres. The
// sections follow the blocks and their groups in order.
GameObject& buildCrowd(World& world, GameObject& parent, const std::vector<SeatBlock>& blocks);
/// Shirts in `home` and `away` (a few in neutral colours), heads in skin tones: any section's mesh.
void colourCrowd(Mesh& mesh, const glm::vec4& home, const glm::vec4& away);

}  // namespace sh::content
