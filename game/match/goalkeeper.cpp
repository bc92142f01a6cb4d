/*
 * Places the dive marker from taps and, once the ball is kicked, throws the keeper at it a single
 * time. start() gathers the scene objects and colours the body; update() then moves the marker on
 * each tap until goalieDiveStarted is set, after which the marker stays put. Diving() feeds one
 * marker position to the physics impulse, the animation choice and the drawn reach, so the three
 * agree. The impulse and animation rules are static functions of their arguments alone.
 */
#include "game/match/goalkeeper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/vec4.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/appearance/my_color_table.h"
#include "game/appearance/skin_palette.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/team_table.h"
#include "game/match/action_manager.h"
#include "game/match/dive_reach.h"
#include "game/match/vector_text.h"

namespace sh {
namespace {

constexpr float kDiveScale = 170.0f;
constexpr float kMaxSideImpulse = 750.0f;
constexpr float kMarkerMinY = 0.11f;

// The kit is picked with wrap(team, 6), so that 6 has to change along with the length of this
// list.
constexpr std::array<const char*, 6> kKeeperColours = {"black",    "cyan",     "yellow green",
                                                       "greyblue", "marigold", "light blue"};

// Team indexes are never negative in a sound game record; a floor modulo keeps a broken one in range.
int wrap(int value, int count) {
  // The remainder of a negative value is negative in C++: wrap(-1, 6) goes -1, then 5, then 5.
  return ((value % count) + count) % count;
}

glm::vec4 colourOf(const char* name) {
  return to8Bit(MyColorTable::GetColor(name));
}

// An empty or unknown word gets entry 0. For "mix" an even team gets 3 and an odd one 4, the same
// entry as "black".
int skinEntry(const std::string& word, int team) {
  if (word == "caucasian" || word == "asian") return 0;
  if (word == "latino") return 2;
  if (word == "mix") return 3 + wrap(team, 2);
  if (word == "black") return 4;
  return 0;
}

// Only the renderer is switched: DiveRead still reads the marker's position after Diving() has
// hidden it.
void setRendererOn(GameObject* object, bool on) {
  if (!object) return;
  if (auto* r = object->getComponent<MeshRenderer>()) r->setEnabled(on);
}

}  // namespace

// For a keeper at the origin with a body height of 1.8 the point is at y = 0.18. A marker at (2,
// 1.18) gives dx = 2 and dy = 1, so fx = 1.2 * 170 * 2 = 408, cut to 306 because the marker is
// above the point, and fy = 170 * 2 = 340.
Goalkeeper::DiveImpulse Goalkeeper::diveImpulse(const glm::vec3& keeper, const glm::vec3& marker,
                                                float bodyHeight) {
  const glm::vec3 point(keeper.x, keeper.y + 0.1f * bodyHeight, keeper.z);
  const float dx = marker.x - keeper.x;
  const float dy = marker.y - point.y;
  // The clamp comes before the factors, yet the result stays within 750: the 1.5 boost applies
  // only below 1.5 m, where fx is at most 306 to begin with.
  float fx = std::clamp(1.2f * kDiveScale * dx, -kMaxSideImpulse, kMaxSideImpulse);
  if (dy > 0.0f) fx *= 0.75f;
  if (dy < 0.8f && std::abs(dx) < 1.5f) fx *= 1.5f;
  // The added 1 gives a lift of 170 even to a marker level with the point.
  const float fy = kDiveScale * (dy + 1.0f);
  return {glm::vec3(fx, fy, 0.0f), point};
}

// The side is judged from x = 0, the middle of the goal, while diveImpulse() measures from the
// keeper. A marker at (-3, 1.5) gives animID 6 unmirrored, and one at (1.2, 0.4) gives 5 mirrored.
Goalkeeper::DiveAnimation Goalkeeper::diveAnimation(const glm::vec3& marker) {
  DiveAnimation a;
  a.mirror = marker.x > 0.0f;
  if (marker.x >= -0.5f && marker.x <= 0.5f) {
    a.animID = marker.y > 1.0f ? 1 : marker.y > 0.7f ? 2 : 0;
  } else if (marker.y < 0.7f) {
    if (std::abs(marker.x) > 2.0f) {
      a.animID = 3;
      // This animation takes the opposite flag from the others: x = 2.5 ends with mirror false, x
      // = -2.5 with true.
      a.mirror = !a.mirror;
    } else {
      a.animID = 5;
    }
  } else {
    a.animID = 6;
  }
  return a;
}

void Goalkeeper::start() {
  goalkeeperRb = getComponent<Rigidbody>();
  targetTr = world().find("Target");
  targetGoalie = world().find("GoalieTarget");
  GameObject* director = world().find("ActionManager");
  ActionManager = director ? director->getComponent<sh::ActionManager>() : nullptr;
  persistent = PauseManagerPersistent::Instance();
  goalkeeperAnimator = gameObject().getComponentInChildren<Animator>();

  // Done ahead of the early return below, so the keeper ignores the walls even when there is no
  // game record to colour him from.
  if (GameObject* walls = world().find("Walls")) {
    auto* box = getComponent<BoxCollider>();
    auto* capsule = getComponent<CapsuleCollider>();
    PhysicsSystem* physics = PhysicsSystem::of(world());
    if (physics) {
      for (Collider* wall : walls->getComponentsInChildren<Collider>(true)) {
        if (box) physics->ignoreCollision(*wall, *box);
        if (capsule) physics->ignoreCollision(*wall, *capsule);
      }
    }
  }

  if (!persistent || !goalkeeperBase) return;
  const PauseManagerPersistent& p = *persistent;
  // An odd shotNum dresses the keeper as the player's own team, an even one as the opponent.
  const int team = p.shotNum % 2 == 1 ? p.myTeamIndex : p.opponentTeamIndex;
  // An index outside teamsArr leaves the word empty and so the skin at entry 0, while the kit
  // colour still comes from the wrapped index.
  const bool rowKnown = team >= 0 && team < static_cast<int>(p.teamsArr.size());
  const std::string word = rowKnown ? skinMixOf(p.teamsArr[static_cast<size_t>(team)]) : std::string();
  const glm::vec4 skin = skinColor(skinEntry(word, team));
  const glm::vec4 kit = colourOf(kKeeperColours[static_cast<size_t>(wrap(team, 6))]);
  const glm::vec4 black = colourOf("black");
  // The order is that of the body's material slots; the loop below stops at the shorter of the two
  // lists.
  const std::array<glm::vec4, 5> slots = {kit, skin, kit, black, skin};
  if (auto* body = goalkeeperBase->getComponent<SkinnedMeshRenderer>()) {
    const auto& materials = body->materials();
    for (size_t i = 0; i < slots.size() && i < materials.size(); ++i)
      if (materials[i]) materials[i]->setColor(slots[i]);
  }
}

void Goalkeeper::update() {
  Input& input = world().input();
  // A press that went to a widget (pause, panels, test controls) is not a tap on the goal.
  if (input.pointerPressedOnScene() && !goalieDiveStarted && targetGoalie) {
    const glm::vec2 screen = input.pointerPosition();
    Transform& marker = targetGoalie->transform();
    // The marker keeps its own depth: the tap is projected onto the plane it already stands on.
    const float z = marker.position().z;
    const glm::vec3 hit = GetWorldPositionOnPlane(glm::vec3(screen, z), z);
    playerTouch = true;
    setRendererOn(targetGoalie.get(), true);
    // A tap that lands at (5, -1) puts the marker at (3.7, 0.11).
    marker.setPosition(glm::vec3(std::clamp(hit.x, -goalieTargetLimitX, goalieTargetLimitX),
                                 std::clamp(hit.y, kMarkerMinY, goalieTargetLimitY), hit.z));
  }
  // Checked after the tap, so a first tap made when the ball is already in flight starts the dive
  // in the same frame.
  if (ActionManager && ActionManager->ballKicked && playerTouch && !goalieDiveStarted &&
      !ActionManager->matchEnded) {
    goalieDiveStarted = true;
    Diving();
  }
}

void Goalkeeper::Diving() {
  const glm::vec3 keeper = transform().position();
  const glm::vec3 marker = targetGoalie ? targetGoalie->transform().position() : keeper;
  // Stays 0 without a mesh on the first child; the impulse is then applied at the keeper's own
  // position.
  float bodyHeight = 0.0f;
  if (transform().childCount() > 0)
    if (auto* mesh = transform().child(0).gameObject().getComponent<MeshRenderer>())
      bodyHeight = mesh->bounds().size().y;

  setRendererOn(world().find("GoalieTarget"), false);
  const DiveImpulse dive = diveImpulse(keeper, marker, bodyHeight);
  Log::info("Goalie Target: " + vectorText(marker));
  if (goalkeeperRb) goalkeeperRb->addForceAtPosition(dive.impulse, dive.point, ForceMode::Impulse);

  const DiveAnimation anim = diveAnimation(marker);
  if (goalkeeperFootsteps)
    if (auto* feet = goalkeeperFootsteps->getComponent<BoxCollider>()) feet->setEnabled(false);
  Log::info("targetGoalie.position: " + vectorText(marker));
  Log::info(std::string("Vreme za paradu: ") + (anim.mirror ? "True" : "False") + ", " +
            std::to_string(anim.animID));
  if (goalkeeperAnimator) {
    goalkeeperAnimator->setBool("gkpMirror", anim.mirror);
    goalkeeperAnimator->setInteger("animID", anim.animID);
  }
  if (diveReach) diveReach->beginDive(marker);
}

glm::vec3 Goalkeeper::GetWorldPositionOnPlane(glm::vec3 screenPosition, float z) {
  if (!targetCamera) return glm::vec3(0.0f, 0.0f, z);
  const Ray ray = targetCamera->screenPointToRay(glm::vec2(screenPosition));
  // Plane through (0, 0, z) facing +z; a ray along the plane reports distance 0, its own origin.
  const float along = ray.direction.z;
  // With the camera at z = 65 and a ray whose direction.z is -0.8, the plane z = 0 lies at -65 /
  // -0.8 = 81.25 along the ray.
  const float distance = std::abs(along) < 1e-6f ? 0.0f : (z - ray.origin.z) / along;
  return ray.getPoint(distance);
}

}  // namespace sh
