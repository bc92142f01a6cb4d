// The screens' own canvases; their screens fill them in. The match scene is in action_scene.cpp.
#include "content/flags.h"
#include "content/match_props.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "game/match/fade.h"
#include "game/match/shot_ind_toggle.h"
#include "game/menus/match_intro.h"
#include "game/menus/replay_viewer.h"
#include "game/menus/team_button.h"
#include "game/menus/team_selection.h"
#include "scenes/action_scene_parts.h"
#include "scenes/scene_builders.h"
#include "scenes/screen_canvas.h"
#include "scenes/ui_layout.h"
#include "services/ads/ad_units.h"

namespace sh {

// The team button the grid clones, kept off every canvas so that only its clones are seen: face,
// flag, padlock (off until the team is locked), name and the outline that marks the player's team.
static Button& makeTeamButtonTemplate(World& world) {
  GameObject& button = world.createObject("TeamSelectButton");
  button.addComponent<RectTransform>().setSizeDelta({130.0f, 88.0f});
  button.addComponent<Image>().color = {0.95f, 0.95f, 0.95f, 1.0f};
  Button& widget = button.addComponent<Button>();
  Outline& outline = button.addComponent<Outline>();
  outline.effectColor = {0.0f, 0.0f, 0.0f, 1.0f};
  outline.effectDistance = {5.0f, 5.0f};

  RawImage& flag = ui::makeRect(world, button, "Flag", {78.0f, 52.0f}, {0.0f, 11.0f})
                       .gameObject()
                       .addComponent<RawImage>();
  flag.raycastTarget = false;
  RawImage& padlock = ui::makeRect(world, button, "Padlock", {26.0f, 26.0f}, {42.0f, 24.0f})
                          .gameObject()
                          .addComponent<RawImage>();
  padlock.texture = Resources::load<Texture>(content::kPadlockTexture);
  padlock.raycastTarget = false;
  padlock.setEnabled(false);
  Text& name = ui::makeText(world, button, "TeamName", "", {126.0f, 26.0f}, {0.0f, -30.0f}, 12);
  name.raycastTarget = false;
  button.addComponent<TeamButton>().teamName = Ref<Text>(name);
  return widget;
}

static void pinToEdge(Text& label, float edge, float offset) {
  RectTransform& rt = *label.gameObject().getComponent<RectTransform>();
  rt.setAnchors({0.5f, edge}, {0.5f, edge});
  rt.setAnchoredPosition({0.0f, offset});
}

void buildTeamSelectionScene(World& world) {
  makeMenuCamera(world);
  GameObject& canvas = makeScreenCanvas(world, "TeamSelectionCanvas");
  Text& title = ui::makeText(world, canvas, "Title", "CHOOSE YOUR TEAM", {900.0f, 80.0f}, {0.0f, 300.0f}, 32);
  Text& bottom = ui::makeText(world, canvas, "bottomText", "", {400.0f, 60.0f}, {0.0f, -300.0f}, 24);
  // Held to the screen's top and bottom edges so that a tall portrait grid stays between them.
  title.color = {1.0f, 1.0f, 1.0f, 1.0f};
  bottom.color = {1.0f, 1.0f, 1.0f, 1.0f};
  readableOverScene(title);
  readableOverScene(bottom);
  pinToEdge(title, 1.0f, -60.0f);
  pinToEdge(bottom, 0.0f, 60.0f);

  TeamSelection& screen = world.createObject("TeamSelection").addComponent<TeamSelection>();
  screen.canvas = Ref<GameObject>(canvas);
  screen.teamSelectButton = Ref<Button>(makeTeamButtonTemplate(world));
  screen.topText = Ref<Text>(title);
  screen.bottomText = Ref<Text>(bottom);
}

namespace {

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f}, kGold{1.0f, 0.85f, 0.25f, 1.0f};

Text& screenLabel(World& world, GameObject& canvas, const char* name, glm::vec2 size, glm::vec2 at,
                  int fontSize, glm::vec4 colour) {
  Text& t = ui::makeText(world, canvas, name, "", size, at, fontSize);
  t.color = colour;
  t.raycastTarget = false;
  return readableOverScene(t);
}

RawImage& screenFlag(World& world, GameObject& canvas, const char* name, glm::vec2 at) {
  RawImage& f = ui::makeRect(world, canvas, name, {180.0f, 120.0f}, at).gameObject().addComponent<RawImage>();
  f.raycastTarget = false;
  return f;
}

// What the intro and the result screen share: camera, canvas, round, flags, names and score.
MatchIntro& buildMatchScreen(World& world, const char* canvasName, GameObject*& canvasOut) {
  makeMenuCamera(world);
  GameObject& canvas = makeScreenCanvas(world, canvasName);
  canvasOut = &canvas;
  MatchIntro& screen = world.createObject("MatchIntro").addComponent<MatchIntro>();
  screen.levelName = screenLabel(world, canvas, "LevelName", {900.0f, 80.0f}, {0.0f, 250.0f}, 48, kWhite);
  screen.team1Flag = screenFlag(world, canvas, "Team1Flag", {-320.0f, 90.0f});
  screen.team2Flag = Ref<GameObject>(screenFlag(world, canvas, "Team2Flag", {320.0f, 90.0f}).gameObject());
  screen.team1Name = screenLabel(world, canvas, "Team1Name", {360.0f, 50.0f}, {-320.0f, -5.0f}, 30, kWhite);
  screen.team2Name = screenLabel(world, canvas, "Team2Name", {360.0f, 50.0f}, {320.0f, -5.0f}, 30, kWhite);
  screen.matchResult = screenLabel(world, canvas, "MatchResult", {220.0f, 100.0f}, {0.0f, 60.0f}, 64, kGold);
  return screen;
}

// "WATCH AGAIN" on the result screen; while a penalty plays, its own canvas with a title, the list
// of the match's penalties and a stop button, the keeper's camera and the match's goal.
void buildReplayViewer(World& world, GameObject& resultCanvas) {
  ReplayViewer& viewer = world.createObject("ReplayViewer").addComponent<ReplayViewer>();
  Ref<ReplayViewer> self(viewer);
  viewer.resultCanvas = Ref<GameObject>(resultCanvas);
  Button& again =
      ui::makeButton(world, resultCanvas, "WatchAgainButton", "WATCH AGAIN", {300.0f, 64.0f}, {0.0f, 0.0f});
  pinTo(*again.getComponent<RectTransform>(), {0.0f, 0.5f}, {200.0f, 200.0f});
  again.onClick.addPersistentListener([self] {
    if (self) self->WatchAgain();
  });
  viewer.watchAgainButton = again;
  Canvas& replayCanvasScaling = ui::makeCanvas(world, "ReplayCanvas", 1280.0f, 720.0f, 1);
  replayCanvasScaling.fitWidth = 1000.0f;  // as the screens: a tall phone shows it as large as a wide one
  GameObject& replayCanvas = replayCanvasScaling.gameObject();
  Text& title = ui::makeText(world, replayCanvas, "ReplayTitle", "", {900.0f, 60.0f}, {0.0f, 0.0f}, 36);
  title.color = kGold;
  title.raycastTarget = false;
  pinTo(*title.rectTransform(), {0.5f, 1.0f}, {0.0f, -150.0f});
  viewer.replayTitle = readableOverScene(title);
  // The match's penalties to pick from, clear of the goal: left of it on a wide screen, below it on
  // a tall one, where the grass is empty.
  RectTransform& list = ui::makeRect(world, replayCanvas, "PenaltyList", {340.0f, 300.0f}, {0.0f, 0.0f});
  viewer.penaltyList = Ref<GameObject>(list.gameObject());
  viewer.listWide = {{0.0f, 0.5f}, {180.0f, 150.0f}};
  viewer.listTall = {{0.5f, 0.0f}, {0.0f, 560.0f}};
  Button& stop =
      ui::makeButton(world, replayCanvas, "StopReplayButton", "STOP", {200.0f, 64.0f}, {0.0f, 0.0f});
  pinTo(*stop.getComponent<RectTransform>(), {0.5f, 0.0f}, {0.0f, 150.0f});
  stop.onClick.addPersistentListener([self] {
    if (self) self->StopWatching();
  });
  viewer.replayCanvas = Ref<GameObject>(replayCanvas);

  GameObject& cam = world.createObject("ReplayCamera");
  cam.transform().setPosition(action::kCameraPosition);
  cam.transform().lookAt(action::kCameraLooksAt);
  Camera& camera = cam.addComponent<Camera>();
  camera.fieldOfView = action::kCameraFieldOfView;
  camera.minHorizontalFieldOfView = action::kCameraMinHorizontalFieldOfView;
  camera.cullingMask = ~(1u << action::kAimLayer);
  camera.depth = 5.0f;
  camera.backgroundColor = {0.72f, 0.82f, 0.93f, 1.0f};  // the match's horizon, for its fog
  camera.clearFlags = CameraClear::Backdrop;             // the backdrop's sky dome covers the view
  viewer.replayCamera = camera;
  if (GameObject* menuCamera = world.find("MenuCamera"))
    viewer.sceneCamera = menuCamera->getComponent<Camera>();
  if (GameObject* sun = world.find("Sun")) viewer.sceneLight = sun->getComponent<Light>();
  viewer.buildBackdrop = [](World& w) -> GameObject& {
    return action::buildMatchBackdrop(w, "ReplayBackdrop");
  };
}

}  // namespace

void buildMatchIntroScene(World& world) {
  GameObject* canvasPtr = nullptr;
  MatchIntro& intro = buildMatchScreen(world, "MatchIntroCanvas", canvasPtr);
  GameObject& canvas = *canvasPtr;
  const glm::vec4 white = kWhite, gold = kGold;
  // A box with a check mark and its caption; the whole row takes the tap.
  auto option = [&](const char* name, const char* caption, glm::vec2 at) -> Toggle& {
    GameObject& row = ui::makeRect(world, canvas, name, {600.0f, 56.0f}, at).gameObject();
    row.addComponent<Image>().color = {0.04f, 0.08f, 0.16f, 0.7f};
    Toggle& toggle = row.addComponent<Toggle>();
    ui::makeImage(world, row, "Box", nullptr, {40.0f, 40.0f}, {-270.0f, 0.0f}).raycastTarget = false;
    Image& check = ui::makeImage(world, row, "Checkmark", nullptr, {26.0f, 26.0f}, {-270.0f, 0.0f});
    check.color = gold;
    check.raycastTarget = false;
    toggle.graphic = Ref<Graphic>(check);
    Text& text = ui::makeText(world, row, "Label", caption, {520.0f, 50.0f}, {30.0f, 0.0f}, 24);
    text.color = white;
    text.raycastTarget = false;
    return toggle;
  };

  Ref<MatchIntro> self(intro);
  Toggle& tutorial = option("ShowTutorialToggle", "SHOW THE TUTORIAL", {0.0f, -130.0f});
  Ref<Toggle> tutorialRef(tutorial);
  tutorial.onValueChanged.addPersistentListener([self, tutorialRef](bool) {
    if (self) self->ToggleValueChanged(tutorialRef.get());
  });
  intro.showTutorialToggle = Ref<GameObject>(tutorial.gameObject());
  Toggle& hardMode = option("ShotIndicatorToggle", "", {0.0f, -200.0f});
  Ref<Toggle> hardModeRef(hardMode);
  hardMode.onValueChanged.addPersistentListener([self, hardModeRef](bool) {
    if (self) self->ShotIndToggleValueChanged(hardModeRef.get());
  });
  hardMode.gameObject().addComponent<ShotIndToggle>().toggleText =
      Ref<Text>(hardMode.gameObject().transform().find("Label")->gameObject().getComponent<Text>());
  intro.shotIndicatorToggle = Ref<GameObject>(hardMode.gameObject());
}

void buildMatchResultScene(World& world) {
  GameObject* canvasPtr = nullptr;
  MatchIntro& result = buildMatchScreen(world, "MatchResultCanvas", canvasPtr);
  GameObject& canvas = *canvasPtr;
  Text& comment = screenLabel(world, canvas, "ResultComment", {1000.0f, 70.0f}, {0.0f, -110.0f}, 48, kGold);
  comment.gameObject().addComponent<Fade>();
  result.resultComment = comment;

  Ref<MatchIntro> self(result);
  Button& replay = ui::makeButton(world, canvas, "MatchReplayOffer", "REPLAY THE MATCH (WATCH AN AD)",
                                  {520.0f, 70.0f}, {0.0f, -295.0f});
  // Narrow enough to stay clear of the overlay's NEXT in the corner; a long list of teams wraps.
  // It hangs from under the comment, so that more lines only reach further down.
  Text& summary = screenLabel(world, canvas, "MatchSummary", {760.0f, 200.0f}, {0.0f, -242.0f}, 22, kWhite);
  summary.alignment = TextAlignment::TopCenter;
  result.matchSummary = summary;
  replay.onClick.addPersistentListener([self] {
    if (self) self->PlayRewardAd();
  });
  replay.gameObject().setActive(false);
  result.matchReplayOffer = replay;

  RewardedAdUnit& ad = world.createObject("RewardedAd").addComponent<RewardedAdUnit>();
  ad.onAdLoaded.addPersistentListener([self] {
    if (self) self->RewardedAdLoadedOK();
  });
  ad.onAdFailedToLoad.addPersistentListener([self] {
    if (self) self->RewardedAdFailed();
  });
  ad.onAdClosed.addPersistentListener([self] {
    if (self) self->RewardAdClosedAfterMatch();
  });
  ad.onAdFailedToShow.addPersistentListener([self] {
    if (self) self->RewardAdClosedAfterMatch();
  });
  ad.onUserEarnedReward.addPersistentListener([self] {
    if (self) self->MatchReplay();
  });
  result.myRewardedAd = ad;

  // One burst: the screen clones it, so the template itself stays switched off.
  GameObject& fireworks = world.createObject("Fireworks");
  ParticleSystem& burst = fireworks.addComponent<ParticleSystem>();
  burst.loop = false;
  burst.duration = 1.0f;
  burst.emissionRate = 0.0f;
  burst.burstCount = 80;
  burst.startLifetime = 1.6f;
  burst.startSpeed = 9.0f;
  burst.startSize = 0.5f;
  burst.startColor = kGold;
  burst.coneAngle = 180.0f;
  burst.gravityModifier = 0.3f;
  fireworks.setActive(false);
  result.fireworks = fireworks;

  buildReplayViewer(world, canvas);
}

}  // namespace sh
