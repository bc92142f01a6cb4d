// The "Action" scene as the match code finds it, and the scene-made properties the rules rely on:
// every kick is the foot's, a dive to the marker reaches a shot by the post.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/keeper.h"
#include "content/outfield_player.h"
#include "content/taker.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/ads/interstitial_ad.h"
#include "game/appearance/player_colorizing.h"
#include "game/match/ball.h"
#include "game/match/defender.h"
#include "game/match/display_glove.h"
#include "game/match/fade.h"
#include "game/match/gloves_follow.h"
#include "game/match/goalkeeper.h"
#include "game/match/one_glove.h"
#include "game/match/shooter.h"
#include "game/match/shooter_foot.h"
#include "game/match/shot_indicator.h"
#include "game/match/ui_test.h"
#include "services/ads/ad_units.h"
#include "tests/flows/match_fixture.h"

namespace sh {
namespace {

// Holds the Action scene to the names, tags, components and animator parameters that the match
// code depends on, then plays penalties in it. The static helpers treat an animator without a
// controller as having no states or parameters, so such a scene fails an expectation instead of
// crashing the test.
class ActionSceneTest : public test::MatchTest {
 protected:
  std::vector<GameObject*> tagged(const char* tag) { return world().findGameObjectsWithTag(tag); }
  static bool hasState(const Animator& a, const std::string& name) {
    // States are found by the hash of their name, and a negative index means there is none.
    return a.controller() && a.controller()->layer().stateIndex(animHash(name)) >= 0;
  }
  static bool hasParameter(const Animator& a, const char* name, AnimatorParameterType type) {
    if (!a.controller()) return false;
    int i = a.controller()->parameterIndex(name);
    // The type is compared too, because a trigger and an integer of the same name are not
    // interchangeable. The index is tested before the cast: -1 turned into size_t would be a huge
    // position.
    return i >= 0 && a.controller()->parameters()[static_cast<size_t>(i)].type == type;
  }
};

TEST_F(ActionSceneTest, HoldsEverythingTheMatchCodeLooksFor) {
  AppOptions withTestControls;
  // The reset and end-match buttons exist only with this option, and both are dereferenced near
  // the end of the test.
  withTestControls.testButtons = true;
  enterFirstPenalty(withTestControls);

  // The goal: posts and bar, the net as trigger and solid, the mouth just behind the line.
  EXPECT_EQ(tagged("goalBar").size(), 3u);
  // A set ignores how many net pieces there are and asks only that both kinds occur, solid ones
  // and triggers.
  std::set<bool> netKinds;
  for (GameObject* o : tagged("Net")) netKinds.insert(o->getComponent<Collider>()->isTrigger);
  EXPECT_EQ(netKinds, (std::set<bool>{false, true}));
  ASSERT_EQ(tagged("GoalScoredZone").size(), 1u);
  EXPECT_TRUE(tagged("GoalScoredZone")[0]->getComponent<Collider>()->isTrigger);
  // Asserted first, because the loop over an empty list would pass without checking anything.
  ASSERT_FALSE(tagged("Wall").empty());
  for (GameObject* w : tagged("Wall")) EXPECT_EQ(w->transform().parentObject(), world().find("Walls"));
  EXPECT_EQ(world().find("Floor")->tag, "Floor");

  // The ball: a real football's size and mass, swept so that it cannot skip a trigger.
  GameObject& ball = *world().find("Ball");
  EXPECT_EQ(ball.tag, "ball");
  EXPECT_FLOAT_EQ(ball.getComponent<SphereCollider>()->radius, 0.11f);
  EXPECT_FLOAT_EQ(ball.getComponent<Rigidbody>()->mass(), 0.43f);
  EXPECT_EQ(ball.getComponent<Rigidbody>()->collisionDetectionMode(), CollisionDetectionMode::Continuous);
  EXPECT_TRUE(ball.getComponentInChildren<TrailRenderer>(true)->enabled());  // switched on by the ball

  // The taker: fading body, kick-distance capsule, animator, and a foot that reports the ball.
  GameObject& shooter = *world().find("Shooter");
  ASSERT_NE(shooter.getComponent<Shooter>(), nullptr);
  EXPECT_NE(shooter.getComponent<CapsuleCollider>(), nullptr);
  EXPECT_NE(shooter.getComponent<Fade>(), nullptr);
  for (const auto& m : shooter.getComponent<Renderer>()->sharedMaterials()) {
    EXPECT_TRUE(m->hasColor("_Color"));
    // The number on his back is alpha-tested (a blended one shows through his chest); it fades too.
    EXPECT_TRUE(m->transparent() || m->getFloat("_Cutoff") > 0.0f) << m->name;
  }
  // Searched through the children, while the renderer with the fading materials is expected on the
  // shooter object itself.
  Animator* taker = shooter.getComponentInChildren<Animator>();
  ASSERT_NE(taker, nullptr);
  for (const char* s :
       {"Looking_Around_Idle_01", "Looking_Around_Idle_02", "Idle_Stance_01", "Idle_Stance_02"})
    EXPECT_TRUE(hasState(*taker, s)) << s;
  for (const char* p : {"runStart", "timeToKick", "celebrate"})
    EXPECT_TRUE(hasParameter(*taker, p, AnimatorParameterType::Trigger)) << p;
  for (const char* p : {"radostID", "razocarenjeID"})
    EXPECT_TRUE(hasParameter(*taker, p, AnimatorParameterType::Int)) << p;
  auto feet = shooter.getComponentsInChildren<ShooterFoot>();
  // Exactly one foot may report the ball, and the reads of feet[0] below need it to exist.
  ASSERT_EQ(feet.size(), 1u);
  EXPECT_EQ(feet[0]->shooter.get(), &shooter);
  EXPECT_TRUE(feet[0]->getComponent<SphereCollider>()->isTrigger);
  EXPECT_TRUE(feet[0]->getComponent<Rigidbody>()->isKinematic());

  // The keeper.
  GameObject& keeperObject = *world().find("Goalkeeper");
  Goalkeeper& keeper = *keeperObject.getComponent<Goalkeeper>();
  EXPECT_NE(keeperObject.getComponent<Rigidbody>(), nullptr);
  EXPECT_NE(keeperObject.getComponent<BoxCollider>(), nullptr);
  EXPECT_NE(keeperObject.getComponent<CapsuleCollider>(), nullptr);
  // The order of the children matters here: the mesh has to be on the first one, so putting
  // another child in front of it breaks this.
  EXPECT_NE(keeperObject.transform().child(0).gameObject().getComponent<MeshRenderer>(), nullptr);
  // Five material slots are the minimum and more are allowed; the same floor applies to the
  // playerBase of the outfield players below.
  EXPECT_GE(keeper.goalkeeperBase->getComponent<SkinnedMeshRenderer>()->materialCount(), 5);
  EXPECT_NE(keeper.goalkeeperFootsteps->getComponent<BoxCollider>(), nullptr);
  // Must hold before the animator is dereferenced in the two checks that follow.
  ASSERT_TRUE(keeper.goalkeeperAnimator);
  EXPECT_TRUE(hasParameter(*keeper.goalkeeperAnimator, "animID", AnimatorParameterType::Int));
  EXPECT_TRUE(hasParameter(*keeper.goalkeeperAnimator, "gkpMirror", AnimatorParameterType::Bool));
  EXPECT_NE(world().find("GoalieTarget")->getComponent<MeshRenderer>(), nullptr);

  // Defenders and the background players' template: colours, shirt number, the director's id 5.
  for (const char* name : {"Defender1", "Defender2", "OtherPlayer"}) {
    SCOPED_TRACE(name);
    GameObject& p = *world().find(name);
    ASSERT_NE(p.getComponent<Defender>(), nullptr);
    PlayerColorizing* colours = p.getComponent<PlayerColorizing>();
    ASSERT_NE(colours, nullptr);
    EXPECT_GE(colours->playerBase->getComponent<SkinnedMeshRenderer>()->materialCount(), 5);
    EXPECT_TRUE(colours->shirtNumber);
    Animator* a = p.getComponentInChildren<Animator>();
    for (const char* t : {"run", "tackle", "walk", "backToIdle"})
      EXPECT_TRUE(hasParameter(*a, t, AnimatorParameterType::Trigger)) << t;
    // This lookup goes by numeric id and not by name like the ones above, so the parameter has to
    // keep its id even if its name stays the same.
    EXPECT_GE(a->controller()->parameterIndex(5), 0);
  }
  EXPECT_NE(world().find("kosa1")->getComponent<MeshRenderer>(), nullptr);

  // The aim point and its zone, the gloves.
  GameObject& target = *world().find("Target");
  EXPECT_NE(target.getComponent<MeshRenderer>(), nullptr);
  EXPECT_NE(target.getComponent<Collider>(), nullptr);
  EXPECT_NE(target.getComponent<Fade>(), nullptr);
  EXPECT_NE(target.getComponentInChildren<SpriteRenderer>(true), nullptr);
  EXPECT_NE(world().find("TargetZone")->getComponent<Fade>(), nullptr);
  EXPECT_NE(world().find("Gloves")->getComponent<GlovesFollow>(), nullptr);
  // One value per side: a glove with any other gloveID, or a side without a glove, makes the set
  // differ.
  std::set<int> sides;
  for (GameObject* g : tagged("Glove")) sides.insert(g->getComponent<OneGlove>()->gloveID);
  EXPECT_EQ(sides, (std::set<int>{-1, 1}));
  ASSERT_EQ(tagged("CatchTheBall").size(), 1u);
  EXPECT_TRUE(tagged("CatchTheBall")[0]->getComponent<Collider>()->isTrigger);

  // The screen: lamps, streak gloves, gauge, ad, buttons.
  for (int k = 0; k < 10; ++k) {
    // The number in the name and the lamp's idx have to agree, so "ShotNode3" must carry idx 3,
    // for all ten lamps from 0 to 9.
    GameObject* lamp = world().find("ShotNode" + std::to_string(k));
    ASSERT_NE(lamp, nullptr) << k;
    EXPECT_EQ(lamp->getComponent<ShotIndicator>()->idx, k);
    for (const char* child : {"DisplayShot_Goal", "DisplayShot_Missed"})
      EXPECT_NE(lamp->transform().find(child)->gameObject().getComponent<RawImage>(), nullptr) << child;
  }
  ActionManager& m = director();
  // The three gloves must cover ids 0, 1 and 2, and they all have to write to the same result text
  // that the director holds.
  std::set<int> ids;
  for (GameObject* g : tagged("displayGlove")) {
    ids.insert(g->getComponent<DisplayGlove>()->id);
    EXPECT_EQ(g->getComponent<DisplayGlove>()->resultText.get(), m.displayResult.get());
    EXPECT_TRUE(hasState(*g->getComponent<Animator>(), "DisplayGlove"));
  }
  EXPECT_EQ(ids, (std::set<int>{0, 1, 2}));
  EXPECT_NE(m.loadingBar->getComponent<Image>(), nullptr);
  EXPECT_EQ(m.loadingBar->transform().parentObject(), world().find("RadialIndicator"));
  EXPECT_NE(m.shotAnnouncement->gameObject().getComponent<Fade>(), nullptr);
  EXPECT_NE(m.credits->gameObject().getComponent<Fade>(), nullptr);
  EXPECT_NE(m.displayResult->gameObject().getComponentInChildren<ParticleSystem>(true), nullptr);
  EXPECT_EQ(m.mainCamera->gameObject().tag, "MainCamera");
  EXPECT_EQ(m.virtualCamera->camera.get(), m.mainCamera.get());
  InterstitialAd* ad = m.myInterstitialAd->getComponent<InterstitialAd>();
  ASSERT_NE(ad, nullptr);
  // Both references are checked together before they are dereferenced; the two objects have to
  // start switched off.
  ASSERT_TRUE(ad->afterMatchNextButton && ad->mask);
  EXPECT_FALSE(ad->afterMatchNextButton->activeSelf());  // until the ad is over
  EXPECT_FALSE(ad->mask->activeSelf());
  EXPECT_EQ(world().find("ResetButton")->tag, "Reset");
  EXPECT_NE(world().find("EndMatchButton")->getComponent<UItest>(), nullptr);
  EXPECT_EQ(world().find("ActionCanvas")->tag, "otherCanvas");
  // Only presence is asked for: each reference is turned into a bool, which is false where the
  // scene left the field empty. A new director field that the scene has to fill belongs in this
  // list.
  for (bool wired : {bool(m.howToShootText), bool(m.howToSaveText), bool(m.shotAnnouncementSubtitle),
                     bool(m.team1Name), bool(m.team2Name), bool(m.shotsLeft), bool(m.crowd), bool(m.ballKick),
                     bool(m.netSwoosh), bool(m.crowdGoal), bool(m.audienceBoo), bool(m.endWhistle),
                     bool(m.audienceFinalApplause), bool(m.targetCamera), bool(m.objToFollowByCamera),
                     bool(m.theBall), bool(m.otherPlayer), bool(m.displayBackground)})
    EXPECT_TRUE(wired);
}

// They end matches at 0:0 as wins and skip the ad: only a build started with the flag has them.
TEST_F(ActionSceneTest, TestControlsOnlyWithTheirFlag) {
  // The run with the flag also proves that the names looked up are right; absence alone would be
  // met by a misspelt name too.
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag ? "--test-buttons" : "no flag");
    AppOptions options;
    options.testButtons = flag;
    // The options are handed over on entry, so the scene is entered afresh for each value.
    enterFirstPenalty(options);
    EXPECT_EQ(world().find("ResetButton") != nullptr, flag);
    EXPECT_EQ(world().find("EndMatchButton") != nullptr, flag);
  }
}

TEST_F(ActionSceneTest, GoalIsFramedWithAMarginOnEveryScreenShape) {
  enterFirstPenalty();
  // Outer edges of the frame: half of the 7.32 m mouth plus 0.12 for the post gives 3.78, and 2.44
  // plus 0.12 for the bar gives 2.56.
  const float outer = 3.66f + 0.12f, top = 2.44f + 0.12f;
  for (glm::ivec2 screen : {glm::ivec2(2520, 1080), glm::ivec2(1280, 720), glm::ivec2(1000, 1000),
                            glm::ivec2(720, 1280), glm::ivec2(1080, 2520)}) {
    loop->setScreen(screen.x, screen.y);
    // One frame has to pass after the change of size, so that the camera is read as it stands for
    // the new shape.
    loop->runFrames(1);
    const Camera& camera = *Camera::main();
    for (glm::vec3 corner : {glm::vec3(-outer, 0.0f, 50.0f), glm::vec3(outer, 0.0f, 50.0f),
                             glm::vec3(-outer, top, 50.0f), glm::vec3(outer, top, 50.0f)}) {
      const glm::vec3 s = camera.worldToScreenPoint(corner);
      // Four percent of the width on either side: on 1280 pixels that is 51.2, so a corner must
      // lie between 51.2 and 1228.8. Vertically it only has to be on the screen.
      const float margin = 0.04f * static_cast<float>(screen.x);
      EXPECT_GT(s.x, margin) << screen.x << "x" << screen.y;
      EXPECT_LT(s.x, static_cast<float>(screen.x) - margin) << screen.x << "x" << screen.y;
      EXPECT_GT(s.y, 0.0f) << screen.x << "x" << screen.y;
      EXPECT_LT(s.y, static_cast<float>(screen.y)) << screen.x << "x" << screen.y;
    }
  }
}

TEST_F(ActionSceneTest, AnimationControllersAreSound) {
  // Comparing the list with an empty one, rather than asking whether it is empty, prints the
  // problems themselves when the check fails.
  for (auto c : {content::takerController(), content::keeperController(), content::outfieldController()}) {
    EXPECT_EQ(c->problems(), std::vector<std::string>{}) << c->name;
  }
  const auto& keeperStates = content::keeperController()->layer();
  // Six dives, each also mirrored, make twelve states such as "Dive_3" and "Dive_3_Mirror". There
  // is no 4 in the list, so a state for it is not asked for.
  for (int id : {0, 1, 2, 3, 5, 6})
    for (const char* suffix : {"", "_Mirror"})
      EXPECT_GE(keeperStates.stateIndex(animHash("Dive_" + std::to_string(id) + suffix)), 0) << id << suffix;
  // The constant and the written name must lead to the same parameter, so changing one of them
  // without the other is caught.
  EXPECT_EQ(content::outfieldController()->parameterIndex(content::kIdleVariantParameter),
            content::outfieldController()->parameterIndex("idleVariant"));
}

// The kick is never faked: it comes when the kicking foot's trigger meets the ball, from whatever
// spot the penalty is taken.
TEST_F(ActionSceneTest, EveryKickIsTheFootsFromEverySpot) {
  enterFirstPenalty();
  std::set<std::pair<int, int>> spots;
  for (int shot = 0; shot < 4; ++shot) {
    SCOPED_TRACE(shot);
    // A handle, not an address: the next penalty's director may be given the same memory.
    const Ref<ActionManager> penalty(director());
    // Fetched again for each penalty, since the shooter belongs to the scene of that penalty and
    // the reference is of no use after it.
    Shooter& taker = the<Shooter>("Shooter");
    ASSERT_TRUE(loop->runUntil([&] { return taker.shooterState == "RUN"; }, 4 * 60));
    // Read while the taker is still running up, because the kick moves the ball off its spot.
    const glm::vec3 spot = world().find("Ball")->transform().position();
    // Cut down to whole units, so that tiny differences do not pass for a new spot: (3.7, 39.2)
    // becomes (3, 39).
    spots.insert({static_cast<int>(spot.x), static_cast<int>(spot.z)});
    // The log goes on collecting over all four penalties, so the kick is counted against the
    // number before it.
    const int kicks = log.count("SHUTNO LOPTU");
    ASSERT_TRUE(runToKick(1.2)) << "no kick within 1.2 s of the run-up from (" << spot.x << ", " << spot.z
                                << ")";
    // Exactly one more: both a kick without its message and a foot that reports the ball twice
    // would fail.
    EXPECT_EQ(log.count("SHUTNO LOPTU"), kicks + 1);
    // The handle turns empty when this penalty's director is destroyed, which marks the end of the
    // penalty. The frame run after it lets the next scene get going before its director and
    // shooter are looked up.
    ASSERT_TRUE(loop->runUntil([&] { return !penalty; }, 6 * 60));
    loop->runFrames(1);
  }
  // At least two different spots must have come up, or the test would say nothing about kicks from
  // elsewhere.
  EXPECT_GT(spots.size(), 1u);
}

// A slow shot of the second round aimed just inside the post goes in past a keeper who stays, and is
// kept out by one sent there with a tap on the aim point.
TEST_F(ActionSceneTest, DiveToTheMarkerReachesAShotByThePost) {
  // The pass without a tap is the control: it shows that the very same shot goes in, so the save
  // in the second pass is owed to the dive.
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tapped" : "no tap");
    // Starting over in each pass keeps the goal conceded in the first one out of the count of the
    // second.
    boot();
    // Otherwise the how-to-play panel would open at the first shot and pause the match.
    manager().tutorialShown = true;
    ASSERT_TRUE(finishFlyIn());
    ASSERT_TRUE(tapUi("PlayButton"));
    manager().myTeamIndex = 2;
    // The team is written straight into the manager instead of being picked on the screen, so the
    // button has to be enabled by hand as well.
    manager().NextButtonEnable(true);
    ASSERT_TRUE(tapUi("NextButton"));
    // Set between the two taps, because the second one opens the match, which has to start in the
    // second round.
    manager().gameLevel = 1;
    ASSERT_TRUE(tapUi("NextButton"));
    ASSERT_EQ(scene(), "Action");
    // With the post at 3.66 and the bar at 2.44, this point lies 0.56 inside the post and 0.84
    // under the bar.
    aimAt(-3.1f, 1.6f);
    // Comes after aimAt(), as the tap goes to the place on the screen where the moved target now
    // appears.
    if (tap) loop->tap(Camera::main()->worldToScreenPoint(world().find("Target")->transform().position()));
    ASSERT_TRUE(runToKick());
    EXPECT_EQ(the<Goalkeeper>("Goalkeeper").goalieDiveStarted, tap);
    // Gives the ball time after the kick to reach the goal or the keeper, so that the score is
    // settled when it is read.
    loop->simulate(2.1);
    EXPECT_EQ(manager().opponentGoals, tap ? 0 : 1);
    if (tap) {
      EXPECT_TRUE(log.contains("Untagged"));  // the ball struck the keeper's body
    }
  }
}

}  // namespace
}  // namespace sh
