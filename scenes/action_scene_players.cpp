// The taker, the two defenders, the background player template and the goalkeeper.
#include "content/keeper.h"
#include "content/match_props.h"
#include "content/outfield_player.h"
#include "content/taker.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/appearance/player_colorizing.h"
#include "game/appearance/shirt_number_print.h"
#include "game/appearance/taker_shirt_number.h"
#include "game/match/defender.h"
#include "game/match/dive_reach.h"
#include "game/match/fade.h"
#include "game/match/goalkeeper.h"
#include "game/match/shooter.h"
#include "game/match/shooter_foot.h"
#include "scenes/action_scene_parts.h"

namespace sh::action {
namespace {

using namespace content;

// After the component that writes the label, so that it starts after it.
void printNumber(GameObject& player, Text* label, SkinnedMeshRenderer& body) {
  ShirtNumberPrint& print = player.addComponent<ShirtNumberPrint>();
  print.label = label;
  print.body = &body;
  print.numberedBody = numberedBodyMesh;
  print.numberedFarBody = numberedFarBodyMesh;
  print.numberSlot = kNumberSlot;
}

// The taker's own capsule only measures the kick distance, so it is a trigger: a solid one would
// nudge the ball he stops beside, or block a shot struck back across him.
GameObject& buildShooter(World& world) {
  GameObject& shooter = world.createObject("Shooter");
  shooter.transform().setPosition({-1.5f, 0.0f, 34.0f});
  TakerParts taker = buildTakerModel(world, shooter);
  CapsuleCollider& capsule = shooter.addComponent<CapsuleCollider>();
  capsule.radius = 0.25f;
  capsule.height = 1.8f;
  capsule.center = {0.0f, 0.9f, 0.0f};
  capsule.isTrigger = true;
  shooter.addComponent<Fade>();
  shooter.addComponent<Shooter>();
  shooter.addComponent<TakerShirtNumber>().shirtNumber = taker.shirtNumber;
  printNumber(shooter, taker.shirtNumber, *taker.body.body);

  GameObject& foot = *taker.foot;
  SphereCollider& toe = foot.addComponent<SphereCollider>();
  toe.radius = 0.12f;
  toe.center = kToeOffset;
  toe.isTrigger = true;
  foot.addComponent<Rigidbody>().setKinematic(true);
  foot.addComponent<ShooterFoot>().shooter = shooter;
  // On a slow device one frame swings the foot through the ball and out again: physics must see
  // the arc it takes, not the chord between two frames that passes above the ball.
  taker.animator->inParts = true;
  return shooter;
}

GameObject& buildOutfield(World& world, Scene& s, const char* name, glm::vec3 at, const char* side,
                          float runSpeed, GameObject** head = nullptr) {
  GameObject& player = world.createObject(name);
  player.transform().setPosition(at);
  OutfieldParts model = buildOutfieldModel(world, player);
  Defender& defender = player.addComponent<Defender>();
  defender.Ball = s.ball;
  defender.runSpeed = runSpeed;
  defender.meetingTarget = s.meetingTarget;
  defender.shooter = s.shooter;
  PlayerColorizing& colours = player.addComponent<PlayerColorizing>();
  colours.playerBase = model.base;
  colours.shirtNumber = model.shirtNumber;
  colours.whoAmI = side;
  printNumber(player, model.shirtNumber, *model.body.body);
  if (head) *head = model.body.bone(Bone::Head);
  return player;
}

// Origin at hip height (see content/keeper.h). The dive's push is fixed by the rules; a heavy
// keeper's weight makes it a dive that reaches a post within the flight of a slow shot (half a
// second or more) but not of the fastest, and that does not float him over a ball that dips.
GameObject& buildKeeper(World& world, Scene& s) {
  GameObject& keeper = world.createObject("Goalkeeper");
  keeper.transform().setPosition({0.0f, kKeeperOriginHeight, kKeeperZ});
  KeeperParts model = buildKeeperModel(world, keeper);
  Rigidbody& body = keeper.addComponent<Rigidbody>();
  body.setMass(95.0f);
  body.drag = 0.2f;
  body.angularDrag = 1.0f;
  BoxCollider& torso = keeper.addComponent<BoxCollider>();
  torso.size = {0.44f, 0.55f, 0.26f};
  torso.center = {0.0f, 0.35f, 0.0f};
  CapsuleCollider& trunk = keeper.addComponent<CapsuleCollider>();
  trunk.radius = 0.17f;
  trunk.height = 1.8f;
  trunk.center = {0.0f, -0.02f, 0.0f};
  BoxCollider& feet = model.footsteps->addComponent<BoxCollider>();
  feet.size = {0.36f, 0.08f, 0.3f};
  feet.center = {0.0f, 0.04f, 0.0f};
  feet.friction = 0.8f;
  Goalkeeper& gk = keeper.addComponent<Goalkeeper>();
  gk.goalkeeperBase = model.base;
  gk.goalkeeperFootsteps = model.footsteps;
  gk.targetCamera = s.targetCamera;
  DiveReach& reach = keeper.addComponent<DiveReach>();
  reach.hips = model.body.bone(Bone::Hips);
  reach.spine = model.body.bone(Bone::Spine);
  reach.upperArm = {model.body.bone(Bone::ArmL), model.body.bone(Bone::ArmR)};
  reach.forearm = {model.body.bone(Bone::ForearmL), model.body.bone(Bone::ForearmR)};
  reach.palm = {palmInForearm(Bone::ForearmL), palmInForearm(Bone::ForearmR)};
  gk.diveReach = &reach;
  return keeper;
}

}  // namespace

void buildPlayers(World& world, Scene& s) {
  s.shooter = &buildShooter(world);
  GameObject* head = nullptr;
  s.defenders[0] =
      &buildOutfield(world, s, "Defender1", {4.0f, kOutfieldOriginHeight, 40.0f}, "aiTeam", 0.1f, &head);
  s.defenders[1] =
      &buildOutfield(world, s, "Defender2", {-4.0f, kOutfieldOriginHeight, 40.0f}, "aiTeam", 0.1f);
  // One hair model in the scene: every player that starts switches it on or off by name.
  GameObject& hair = prop(world, "kosa1", head, Mesh::box({0.22f, 0.07f, 0.24f}),
                          colourMaterial("Hair", 0.18f, 0.11f, 0.06f));
  hair.transform().localPosition = {0.0f, 0.3f, 0.0f};
  s.otherPlayer =
      &buildOutfield(world, s, "OtherPlayer", {12.0f, kOutfieldOriginHeight, 26.0f}, "playerTeam", 0.1f);
  s.keeper = &buildKeeper(world, s);
}

}  // namespace sh::action
