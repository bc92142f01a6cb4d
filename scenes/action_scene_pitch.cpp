// Cameras, stadium, pitch, goal, walls, sounds and the ball of the "Action" scene.
#include "content/crowd.h"
#include "content/goal_net.h"
#include "content/match_props.h"
#include "content/pitch_layout.h"
#include "content/pitch_textures.h"
#include "content/stadium.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/virtual_camera.h"
#include "game/appearance/crowd_motion.h"
#include "game/match/ball.h"
#include "game/match/ball_look.h"
#include "game/match/net_cords.h"
#include "scenes/action_scene_parts.h"

namespace sh::action {
namespace {

using namespace content;

BoxCollider& box(GameObject& o, glm::vec3 size, glm::vec3 centre = glm::vec3(0.0f), bool trigger = false) {
  BoxCollider& c = o.addComponent<BoxCollider>();
  c.size = size;
  c.center = centre;
  c.isTrigger = trigger;
  return c;
}

GameObject& solid(World& world, const char* name, GameObject* parent, const char* tag, glm::vec3 at,
                  glm::vec3 size) {
  GameObject& o = world.createObject(name, parent);
  o.tag = tag;
  o.transform().localPosition = at;
  box(o, size);
  return o;
}

AudioSource* sound(World& world, GameObject& parent, const char* name, const char* clip, float volume = 1.0f,
                   bool loop = false) {
  GameObject& o = world.createObject(name, &parent);
  AudioSource& s = o.addComponent<AudioSource>();
  s.clip = Resources::load<AudioClip>(std::string("Audio/Match/") + clip);
  s.volume = volume;
  s.loop = loop;
  return &s;
}

// Posts and bar stop the ball ("goalBar"); the net's solid panels stop it dead and a trigger inside
// sounds it ("Net"); the goal mouth trigger just behind the line counts the goal.
GoalParts buildGoal(World& world) {
  GoalParts g = buildGoalModel(world);
  const float top = kGoalHeight + kPostRadius;
  for (GameObject* post : {g.postLeft, g.postRight}) {
    post->tag = "goalBar";
    CapsuleCollider& c = post->addComponent<CapsuleCollider>();
    c.radius = kPostRadius;
    c.height = top + kPostRadius;
    c.bounciness = 0.5f;
  }
  g.bar->tag = "goalBar";
  CapsuleCollider& bar = g.bar->addComponent<CapsuleCollider>();
  bar.radius = kPostRadius;
  bar.height = 2.0f * (kGoalHalfWidth + 2.0f * kPostRadius);
  bar.bounciness = 0.5f;
  const std::pair<GameObject*, glm::vec3> panels[] = {{g.netBack, g.netBackSize},
                                                      {g.netLeft, g.netSideSize},
                                                      {g.netRight, g.netSideSize},
                                                      {g.netRoof, g.netRoofSize}};
  for (const auto& [panel, size] : panels) {
    panel->tag = "Net";
    panel->addComponent<BoxCollider>().size = size;
  }

  GameObject& inside = world.createObject("NetTrigger", g.root);
  inside.tag = "Net";
  inside.transform().localPosition = {0.0f, top * 0.5f, kNetDepth * 0.5f + 0.2f};
  box(inside, {2.0f * kGoalHalfWidth, top, kNetDepth - 0.4f}, glm::vec3(0.0f), true);

  // Whole ball over the line, between the posts and under the bar.
  GameObject& mouth = world.createObject("GoalScoredZone", g.root);
  mouth.tag = "GoalScoredZone";
  const float depth = 0.5f, front = 2.0f * kBallRadius + 0.01f;
  mouth.transform().localPosition = {0.0f, kGoalHeight * 0.5f, front + depth * 0.5f};
  box(mouth, {2.0f * kGoalHalfWidth, kGoalHeight, depth}, glm::vec3(0.0f), true);
  return g;
}

// The net drawn as cords on each panel, bulging where the ball runs in (once it is given one).
void buildNetCords(const GoalParts& g, GameObject* ball) {
  World& world = g.root->world();
  const float postX = kGoalHalfWidth + kPostRadius;
  const float top = kGoalHeight + kPostRadius;
  // Opaque lines: a cord is a pixel or so wide at any distance, and the stands show between them.
  auto netMaterial = std::make_shared<Material>("Net");
  netMaterial->setColor({0.96f, 0.96f, 0.96f, 1.0f});
  netMaterial->setFloat(Material::kVertexLit, 1.0f);
  const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  struct Panel {
    GameObject* object;
    glm::vec3 across, up, outward;
    float width, height;
  } panels[] = {
      {g.netBack, x, y, z, 2.0f * postX, top},
      {g.netLeft, z, y, -x, kNetDepth, top},
      {g.netRight, z, y, x, kNetDepth, top},
      {g.netRoof, x, z, y, 2.0f * postX, kNetDepth},
  };
  // One object and one mesh for all four sides, over the panels' colliders.
  GameObject& cords = world.createObject("NetCords", g.root);
  NetCords& net = cords.addComponent<NetCords>();
  net.cell = kNetMesh;
  net.ballRadius = kBallRadius;
  if (ball) net.ball = Ref<GameObject>(*ball);
  for (const Panel& p : panels) {
    const NetCords::Side side{
        p.object->transform().localPosition, p.across, p.up, p.outward, p.width, p.height};
    // Vertices every 20 cm or so: enough for a round bulge, few enough to move each frame.
    net.addSide(side, static_cast<int>(p.width / 0.2f), static_cast<int>(p.height / 0.2f));
  }
  MeshRenderer& drawn = cords.addComponent<MeshRenderer>(net.makeMesh(), netMaterial);
  drawn.castShadows = false;
  // A shadow on thin cords hardly shows, and the map's tap on the whole panel costs more than the net.
  drawn.receiveShadows = false;
}

// Advertising boards round the penalty area: they send a loose ball back slowly ("Wall"). The one
// behind the goal stands behind the camera, out of the view; it is tall enough to catch any shot
// over the bar. Without colliders, only the boards that are seen.
GameObject& buildWalls(World& world, bool withColliders) {
  GameObject& walls = world.createObject("Walls");
  auto boards = std::make_shared<Material>("Boards");
  boards->setMainTexture(boardsTexture());
  const float h = 1.0f;
  struct Board {
    glm::vec3 at, size;
  } boardsAt[] = {
      {{-30.0f, h * 0.5f, 42.0f}, {0.3f, h, 60.0f}},
      {{30.0f, h * 0.5f, 42.0f}, {0.3f, h, 60.0f}},
      {{0.0f, h * 0.5f, 12.0f}, {60.0f, h, 0.3f}},
  };
  for (const Board& b : boardsAt) {
    // The boards' texture repeats every 16 m of their length.
    auto mesh = Mesh::box(b.size);
    for (glm::vec2& uv : mesh->uvs) uv.x *= std::max(b.size.x, b.size.z) / 16.0f;
    mesh->markChanged();
    GameObject& wall = prop(world, "Wall", &walls, mesh, boards);
    wall.tag = "Wall";
    wall.transform().localPosition = b.at;
    if (withColliders) box(wall, b.size);
  }
  if (withColliders) solid(world, "Wall", &walls, "Wall", {0.0f, 8.0f, 72.0f}, {80.0f, 16.0f, 0.5f});
  return walls;
}

void addSun(World& world, GameObject* parent) {
  GameObject& sun = world.createObject("Directional Light", parent);
  sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
  sun.addComponent<Light>().intensity = 1.1f;
}

}  // namespace

void buildCameras(World& world, Scene& s) {
  GameObject& cam = world.createObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition(kCameraPosition);
  cam.transform().lookAt(kCameraLooksAt);
  s.mainCamera = &cam.addComponent<Camera>();
  s.mainCamera->fieldOfView = kCameraFieldOfView;
  s.mainCamera->minHorizontalFieldOfView = kCameraMinHorizontalFieldOfView;
  s.mainCamera->cullingMask = ~(1u << kAimLayer);
  s.mainCamera->backgroundColor = {0.72f, 0.82f, 0.93f, 1.0f};  // the sky at the horizon, for the fog
  s.mainCamera->clearFlags = CameraClear::Backdrop;             // the sky dome covers the view

  // The aim camera shares the match camera's view, so a point on screen means the same to both; it
  // draws the aim marks over the players.
  GameObject& aim = world.createObject("Target Camera", &cam);
  s.targetCamera = &aim.addComponent<Camera>();
  s.targetCamera->fieldOfView = kCameraFieldOfView;
  s.targetCamera->minHorizontalFieldOfView = kCameraMinHorizontalFieldOfView;
  s.targetCamera->depth = 1.0f;
  s.targetCamera->clearFlags = CameraClear::DepthOnly;
  s.targetCamera->cullingMask = 1u << kAimLayer;

  GameObject& rig = world.createObject("CM vcam");
  s.virtualCamera = &rig.addComponent<VirtualCamera>();
  s.virtualCamera->camera = s.mainCamera;
  s.virtualCamera->damping = 1.5f;
  s.cameraEndView = &world.createObject("CameraEndView");
  s.cameraEndView->transform().setPosition({0.0f, 6.0f, 20.0f});  // up over the pitch to the crowd

  addSun(world, nullptr);
}

CrowdMotion& addCrowdMotion(GameObject& stadium) {
  Transform* crowd = stadium.transform().find("CrowdStands");
  CrowdMotion& motion = (crowd ? crowd->gameObject() : stadium).addComponent<CrowdMotion>();
  motion.recolour = colourCrowd;
  return motion;
}

void buildPitch(World& world, Scene& s) {
  GameObject& stadium = buildStadium(world, "Stadium");
  buildPitchMarkings(world, stadium);
  s.crowdMotion = &addCrowdMotion(stadium);
  solid(world, "Floor", nullptr, "Floor", {0.0f, -0.5f, 40.0f}, {120.0f, 1.0f, 160.0f})
      .getComponent<BoxCollider>()
      ->bounciness = 0.5f;
  const GoalParts goal = buildGoal(world);
  buildWalls(world, true);
  s.goalLine = &world.createObject("GoalLine");
  s.goalLine->transform().setPosition({0.0f, 0.0f, kGoalLineZ});

  GameObject& sounds = world.createObject("Sounds");
  s.crowd = sound(world, sounds, "Crowd", "crowd", 0.6f, true);
  s.ballKick = sound(world, sounds, "BallKick", "kick");
  s.netSwoosh = sound(world, sounds, "NetSwoosh", "netSwoosh");
  s.crowdGoal = sound(world, sounds, "CrowdGoal", "crowdGoal");
  s.audienceBoo = sound(world, sounds, "AudienceBoo", "boo", 0.7f);
  s.endWhistle = sound(world, sounds, "EndWhistle", "whistle");
  s.applause = sound(world, sounds, "AudienceFinalApplause", "applause");
  s.gloveContact = sound(world, sounds, "ContactWithGoalie", "gloveContact");
  s.postHit = sound(world, sounds, "ContactWithBars", "postHit");
  s.missed = sound(world, sounds, "Missed", "missed", 0.8f);

  // The penalty spot; the ball moves it (and itself onto it) at the start of each shot.
  s.meetingTarget = &prop(world, "meetingTarget", nullptr, Mesh::cylinder(0.11f, 0.01f, 16),
                          colourMaterial("Spot", 0.95f, 0.97f, 0.95f));
  s.meetingTarget->transform().setPosition({0.0f, kBallRadius, 37.0f});

  // A real football: 0.43 kg, 0.22 m across; air drag takes a few per cent of its speed over a
  // penalty's flight, grass and spin slow it once it rolls.
  s.ball = &world.createObject("Ball");
  s.ball->tag = "ball";
  GameObject& look = prop(world, "BallLook", s.ball, ballMesh(), ballMaterial());
  useFarBallMesh(*look.getComponent<MeshRenderer>());
  BallLook& ballLook = look.addComponent<BallLook>();
  ballLook.radius = kBallRadius;
  GameObject& shadow =
      prop(world, "BallShadow", nullptr, Mesh::plane(1.0f, 1.0f, 1), contactShadowMaterial());
  shadow.getComponent<MeshRenderer>()->castShadows = false;
  ballLook.contactShadow = Ref<GameObject>(shadow);
  buildNetCords(goal, s.ball);
  s.ball->transform().setPosition({0.0f, kBallRadius, 37.0f});
  SphereCollider& shape = s.ball->addComponent<SphereCollider>();
  shape.radius = kBallRadius;
  shape.friction = 0.5f;
  shape.bounciness = 0.6f;
  Rigidbody& body = s.ball->addComponent<Rigidbody>();
  body.setMass(0.43f);
  body.drag = 0.1f;
  body.angularDrag = 0.8f;
  body.setCollisionDetectionMode(CollisionDetectionMode::Continuous);
  GameObject& trailObject = world.createObject("Trail", s.ball);
  TrailRenderer& trail = trailObject.addComponent<TrailRenderer>();
  trail.time = 0.4f;
  trail.width = 0.16f;
  trail.setMaterial(colourMaterial("Trail", 1.0f, 1.0f, 1.0f, 0.45f));
  trail.setEnabled(false);  // the ball switches it on once it is on the spot
  // Its set-up places the penalty, so it must start before the taker and the aim point: it is made
  // first, and wired once they exist (buildDirector).
  s.ball->addComponent<Ball>();
}

GameObject& buildMatchBackdrop(World& world, const char* name) {
  GameObject& root = world.createObject(name);
  auto adopt = [&](GameObject& part) { part.transform().setParent(&root.transform(), true); };
  GameObject& stadium = buildStadium(world, "Stadium");
  adopt(stadium);
  buildPitchMarkings(world, stadium);
  addCrowdMotion(stadium);
  const GoalParts goal = buildGoalModel(world);
  adopt(*goal.root);
  buildNetCords(goal, nullptr);
  adopt(buildWalls(world, false));
  addSun(world, &root);
  return root;
}

}  // namespace sh::action
