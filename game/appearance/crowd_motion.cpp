/*
 * Moves the crowd by rewriting the bone positions of its skinned meshes, and tints them in the two
 * teams' colours. start copies the rest positions into one flat list, and update writes rest plus
 * a computed lift, so nothing accumulates from frame to frame. A goal or a miss seen on director
 * adds a timed cheer to the idle sway.
 */
#include "game/appearance/crowd_motion.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/appearance/my_color_table.h"
#include "game/appearance/skin_palette.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/team_table.h"
#include "game/match/action_manager.h"

namespace sh {
namespace {

glm::vec4 mainKitColour(const TeamTable& teams, int index) {
  // Alpha 0 stands for no colour; colourBySides then leaves the meshes as they are.
  if (index < 0 || index >= static_cast<int>(teams.size())) return glm::vec4(0.0f);
  const TeamRow& row = teams[static_cast<size_t>(index)];
  if (kTeamKitFirstColumn >= static_cast<int>(row.size())) return glm::vec4(0.0f);
  return to8Bit(MyColorTable::GetColor(row[static_cast<size_t>(kTeamKitFirstColumn)]));
}

}  // namespace

void CrowdMotion::start() {
  for (SkinnedMeshRenderer* r : gameObject().getComponentsInChildren<SkinnedMeshRenderer>(true)) {
    // The size is read before this renderer's bones are appended, so it indexes its first one:
    // renderers with 3 and 4 bones get 0 and 3.
    sections_.push_back({Ref<SkinnedMeshRenderer>(r), rest_.size()});
    for (const glm::mat4& pose : r->bonePoses) rest_.push_back(glm::vec3(pose[3]));
  }
  colourBySides();
}

void CrowdMotion::colourBySides() {
  // Looked up, not made: the crowd must not create the game's persistent state.
  const auto* persistent = world().findObjectOfType<PauseManagerPersistent>();
  if (!persistent || !recolour) return;
  const glm::vec4 home = mainKitColour(persistent->teamsArr, persistent->myTeamIndex);
  const glm::vec4 away = mainKitColour(persistent->teamsArr, persistent->opponentTeamIndex);
  if (home.a <= 0.0f || away.a <= 0.0f) return;  // no teams chosen yet: the stock colours stay
  // The meshes are the crowd's own; recoloured once per scene.
  for (const Section& section : sections_)
    if (SkinnedMeshRenderer* r = section.renderer.get(); r && r->mesh) recolour(*r->mesh, home, away);
}

void CrowdMotion::update() {
  const float dt = world().time().deltaTime;
  clock_ += dt;
  // The latch stops a flag that stays true from restarting the cheer every frame.
  if (director && !sawOutcome_ && (director->goalScoredInThisShot || director->MissedThisShot)) {
    sawOutcome_ = true;
    cheerLeft_ = cheerSeconds;
  }
  cheerLeft_ = std::max(cheerLeft_ - dt, 0.0f);
  for (const Section& section : sections_) {
    SkinnedMeshRenderer* r = section.renderer.get();
    if (!r) continue;
    size_t group = section.firstGroup;
    for (glm::mat4& pose : r->bonePoses) {
      if (group >= rest_.size()) break;
      // Offsets each bone's wave so they do not move in unison: groups 0, 1 and 2 get 0, 1.7 and
      // 3.4 radians.
      const float phase = static_cast<float>(group) * 1.7f;
      glm::vec3 at = rest_[group++];
      at.y += 0.04f * std::sin(clock_ * 1.3f + phase);
      if (cheerLeft_ > 0.0f) at.y += 0.35f * std::abs(std::sin(clock_ * 7.0f + phase));
      pose[3] = glm::vec4(at, 1.0f);
    }
  }
}

}  // namespace sh
