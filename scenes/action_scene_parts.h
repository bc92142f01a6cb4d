#pragma once
// The "Action" scene is built in parts (pitch, players, screen); each part fills in what it makes
// and the scene wires the components together at the end.
#include <array>
#include <vector>

#include "engine/core/world.h"
#include "game/match/match_layout.h"

namespace sh {

class ActionManager;
class AudioSource;
class Ball;
class Camera;
class CrowdMotion;
class Goalkeeper;
class InterstitialAd;
class Text;
class VirtualCamera;

namespace action {

// Where things stand; the penalty itself is placed by the ball at the start of each shot.
//
// The player keeps goal, so the match camera stands behind the goal looking out at the taker.
inline constexpr glm::vec3 kCameraPosition{0.0f, 2.6f, match::kCameraZ};
inline constexpr glm::vec3 kCameraLooksAt{0.0f, 0.8f, 40.0f};
inline constexpr float kCameraFieldOfView = 40.0f;
/// Wide enough for both posts with a metre to spare at the goal line, on the narrowest phone.
inline constexpr float kCameraMinHorizontalFieldOfView = 36.0f;
/// The keeper's plane, just in front of the goal line; the dive marker moves on it.
inline constexpr float kKeeperZ = 49.75f;
/// The gloves float this far in front of the goal line.
inline constexpr float kGlovesZ = 48.3f;
/// The aim point's lowest height: the aim heights of a shot are reckoned up from it.
inline constexpr float kTargetBaseHeight = 0.25f;
/// Layer drawn only by the aim camera: the aim point and its mark on the grass.
inline constexpr int kAimLayer = 8;

struct Scene {
  // Cameras.
  Camera* mainCamera = nullptr;
  Camera* targetCamera = nullptr;
  VirtualCamera* virtualCamera = nullptr;
  GameObject* cameraEndView = nullptr;
  // Pitch.
  CrowdMotion* crowdMotion = nullptr;
  GameObject* ball = nullptr;
  GameObject* meetingTarget = nullptr;
  GameObject* goalLine = nullptr;
  // Players.
  GameObject* shooter = nullptr;
  std::array<GameObject*, 2> defenders{};
  GameObject* otherPlayer = nullptr;
  GameObject* keeper = nullptr;
  // Screen.
  GameObject* canvas = nullptr;
  Text* shotAnnouncement = nullptr;
  Text* subtitle = nullptr;
  Text* team1Name = nullptr;
  Text* team2Name = nullptr;
  Text* displayResult = nullptr;
  Text* shotsLeft = nullptr;
  Text* credits = nullptr;
  Text* howToShoot = nullptr;
  Text* howToSave = nullptr;
  Text* diveGrade = nullptr;
  GameObject* loadingBar = nullptr;
  GameObject* displayBackground = nullptr;
  GameObject* afterMatchNextButton = nullptr;
  GameObject* adMask = nullptr;
  // Sounds.
  AudioSource* crowd = nullptr;
  AudioSource* ballKick = nullptr;
  AudioSource* netSwoosh = nullptr;
  AudioSource* crowdGoal = nullptr;
  AudioSource* audienceBoo = nullptr;
  AudioSource* endWhistle = nullptr;
  AudioSource* applause = nullptr;
  AudioSource* gloveContact = nullptr;
  AudioSource* postHit = nullptr;
  AudioSource* missed = nullptr;
};

void buildCameras(World& world, Scene& s);
/// Stadium, pitch, goal, walls, sounds and the ball.
void buildPitch(World& world, Scene& s);
/// What the match is seen in, without its physics: stadium, crowd, pitch paint, goal and net,
/// boards and the sun, under one root named `name`. The nets bulge once given a ball.
GameObject& buildMatchBackdrop(World& world, const char* name);
/// Taker, defenders, background player and keeper; needs the ball.
void buildPlayers(World& world, Scene& s);
/// The aim point, its zone, the dive marker and the player's gloves.
void buildAimAndGloves(World& world, Scene& s);
/// The canvas: labels, lamps, streak gloves, gauge, buttons and the after-match ad.
void buildScreen(World& world, Scene& s);
/// The lesson card of a new player's first shots, on the canvas. Made with the screen, before the
/// director, so that it starts first and still sees the tutorial unseen at shot 1 (the director
/// marks it seen from then on).
void buildTutorial(World& world, Scene& s);
/// The director, wired to everything; made last so that it finds the whole scene.
ActionManager& buildDirector(World& world, Scene& s);
/// Dive grade and the feedback on a save; watches the director's shot, never steers it.
void buildFeedback(World& world, Scene& s, ActionManager& director);

}  // namespace action
}  // namespace sh
