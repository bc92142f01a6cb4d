// The aim point and its zone, the keeper's dive marker and the player's gloves.
#include "content/glove_designs.h"
#include "content/gloves.h"
#include "content/match_props.h"
#include "content/pitch_layout.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/match/fade.h"
#include "game/match/gloves_follow.h"
#include "game/match/one_glove.h"
#include "game/match/target.h"
#include "game/shop/glove_core.h"
#include "scenes/action_scene_parts.h"

namespace sh::action {
namespace {

using namespace content;

// On the goal plane: the ball is kicked at it. Its collider only takes taps, so the ball flies
// through it.
void buildTarget(World& world, Scene& s) {
  GameObject& target =
      prop(world, "Target", nullptr, Mesh::quad(0.7f, 0.7f), decalMaterial("Target", "Match/target"));
  target.layer = kAimLayer;
  target.transform().setPosition({0.0f, kTargetBaseHeight, kGoalLineZ});
  target.transform().setEulerAngles({0.0f, 180.0f, 0.0f});  // faces the camera behind the goal
  BoxCollider& tap = target.addComponent<BoxCollider>();
  tap.size = {0.7f, 0.7f, 0.05f};
  tap.isTrigger = true;
  target.addComponent<Fade>();
  GameObject& hint = world.createObject("TapHint", &target);
  hint.layer = kAimLayer;
  hint.transform().localPosition = {0.0f, 0.0f, -0.02f};
  SpriteRenderer& sprite = hint.addComponent<SpriteRenderer>();
  sprite.sprite = Resources::load<Sprite>("Match/tapHint");
  sprite.pixelsPerUnit = 160.0f;

  GameObject& zone = prop(world, "TargetZone", nullptr, Mesh::plane(1.4f, 1.4f, 1),
                          decalMaterial("TargetZone", "Match/targetZone"));
  zone.layer = kAimLayer;
  zone.transform().setPosition({0.0f, 0.02f, kGoalLineZ});
  zone.addComponent<Fade>();

  Target& component = target.addComponent<Target>();
  component.TargetZone = zone;
  component.targetCamera = s.targetCamera;
}

// Where the keeper will dive, shown once the player has tapped.
void buildDiveMarker(World& world) {
  GameObject& marker = prop(world, "GoalieTarget", nullptr, Mesh::quad(0.5f, 0.5f),
                            decalMaterial("GoalieTarget", "Match/diveMarker"));
  marker.transform().setPosition({0.0f, 1.0f, kKeeperZ});
  marker.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
  marker.getComponent<MeshRenderer>()->setEnabled(false);
}

// The pair follows the finger, facing a point far below it whose forward axis (+z, towards the goal)
// is the pair's up while it faces it: the pair then stands upright with its palms to the shooter.
// Its frame ends up as the world's: x across, y up, z towards the goal.
void buildGloves(World& world, Scene& s) {
  GameObject& lookAt = world.createObject("GlovesLookAt");
  lookAt.transform().setPosition({0.0f, -30.0f, kGlovesZ});

  GlovePair pair = buildGloveModels(world, "Gloves");
  pair.root->transform().setPosition({0.0f, 1.0f, kGlovesZ});
  GlovesFollow& follow = pair.root->addComponent<GlovesFollow>();
  follow.goalLine = s.goalLine;
  follow.glovesLookAt = lookAt;
  for (int i = 0; i < 2; ++i) {
    GameObject& glove = *pair.gloves[static_cast<size_t>(i)];
    const int side = i == 0 ? -1 : 1;
    BoxCollider& palm = glove.addComponent<BoxCollider>();
    palm.size = {0.16f, 0.26f, 0.08f};
    palm.center = {-static_cast<float>(side) * kGloveSpread, 0.02f, 0.0f};
    glove.tag = "Glove";
    OneGlove& one = glove.addComponent<OneGlove>();
    one.gloveID = side;
    one.Ball = s.ball;
    GloveCore& looks = glove.transform().find("GloveMesh")->gameObject().addComponent<GloveCore>();
    for (int g = 0; g < kGloveDesignCount; ++g)
      looks.gloveTextures.push_back(Resources::load<Texture>(gloveDesignPath(g)));
  }
  // In front of the palms, the width of the pair: a ball meeting the gloves squarely is in it first.
  pair.catchZone->tag = "CatchTheBall";
  BoxCollider& zone = pair.catchZone->addComponent<BoxCollider>();
  zone.size = {0.36f, 0.34f, 0.3f};
  zone.center = {0.0f, 0.0f, kCatchReach - 0.12f};
  zone.isTrigger = true;
}

}  // namespace

void buildAimAndGloves(World& world, Scene& s) {
  buildTarget(world, s);
  buildDiveMarker(world);
  buildGloves(world, s);
}

}  // namespace sh::action
