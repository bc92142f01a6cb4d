// Every object of every scene, as the scene builders make and wire it, cloned: each reference into
// the cloned subtree points at the copy's counterpart, each one outside it stays where it was.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "game/game_state/scene_names.h"
#include "tests/flows/match_fixture.h"

namespace sh::test {
namespace {

// typeid looks at the dynamic type, so a Ball held as a Component& gives "sh::Ball", the form in
// which kComponentTypes and the keys of refsIntoSubtree are written.
std::string typeName(const Component& c) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so it has to be released with std::free, not
  // delete. The return statement copies the name into a string before the buffer goes.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
  // A nonzero status comes with a null pointer, so the mangled name stands in. It still compares
  // equal between an original and its copy but matches no entry of kComponentTypes.
  return status == 0 ? name.get() : typeid(c).name();
}

// Lists a parent before its children, and the children in their stored order, starting with the
// root itself. Walking an original and its clone this way puts counterparts at equal positions,
// which checkClone depends on.
void preOrder(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (GameObject* child : o.transform().children()) preOrder(*child, out);
}

// Keeps the order of the objects and, within each, of its components, so positions line up between
// original and clone here too. If the first object has two components, index 2 is the first
// component of the next object that has any.
std::vector<Component*> componentsOf(const std::vector<GameObject*>& objects) {
  std::vector<Component*> out;
  for (GameObject* o : objects)
    for (const auto& c : o->components()) out.push_back(c.get());
  return out;
}

// Every component class of the engine and the game that a scene uses (ObjectFollowCursor is in none).
constexpr const char* kComponentTypes[] = {"sh::ActionManager",
                                           "sh::Ball",
                                           "sh::Defender",
                                           "sh::DisplayGlove",
                                           "sh::Fade",
                                           "sh::GlovesFollow",
                                           "sh::Goalkeeper",
                                           "sh::OneGlove",
                                           "sh::Shooter",
                                           "sh::ShooterFoot",
                                           "sh::ShotIndToggle",
                                           "sh::ShotIndicator",
                                           "sh::Target",
                                           "sh::UItest",
                                           "sh::PlayerColorizing",
                                           "sh::MainMenu",
                                           "sh::MatchIntro",
                                           "sh::StadiumMenu",
                                           "sh::TeamButton",
                                           "sh::TeamSelection",
                                           "sh::ShopPanel",
                                           "sh::GloveSelectButton",
                                           "sh::GloveCore",
                                           "sh::CameraFollowObject",
                                           "sh::ClickSound",
                                           "sh::SaveNotice",
                                           "sh::ConsentDialogView",
                                           "sh::Tutorial",
                                           "sh::TutorialLayout",
                                           "sh::TutSlideShow",
                                           "sh::TutPage",
                                           "sh::TutPageIndicator",
                                           "sh::PauseManagerPersistent",
                                           "sh::OptionsMenu",
                                           "sh::Init",
                                           "sh::InterstitialAd",
                                           "sh::InterstitialAdUnit",
                                           "sh::RewardedAdUnit",
                                           "sh::Camera",
                                           "sh::VirtualCamera",
                                           "sh::Light",
                                           "sh::MeshRenderer",
                                           "sh::SkinnedMeshRenderer",
                                           "sh::ParticleSystem",
                                           "sh::TrailRenderer",
                                           "sh::SpriteRenderer",
                                           "sh::Animator",
                                           "sh::AudioSource",
                                           "sh::Rigidbody",
                                           "sh::BoxCollider",
                                           "sh::SphereCollider",
                                           "sh::CapsuleCollider",
                                           "sh::Canvas",
                                           "sh::CanvasGroup",
                                           "sh::RectTransform",
                                           "sh::Image",
                                           "sh::RawImage",
                                           "sh::Text",
                                           "sh::Button",
                                           "sh::Toggle",
                                           "sh::Outline"};

class SceneCloneTest : public MatchTest {
 protected:
  /// Clones every root object of the world, and then the whole world gathered under one root, so
  /// that references between roots are inside the copy too. Copies go under an inactive holder, so
  /// none wakes up, and each copied component's references are compared with its original's.
  void cloneEveryRoot(const std::string& scene) {
    SCOPED_TRACE(scene);
    std::vector<GameObject*> roots;
    // The roots are gathered before anything is created, since createObject and instantiate add
    // objects to the world this loop runs over; the holder and the copies thus stay out of the
    // list.
    for (const auto& o : world().objects())
      if (!o->transform().parentObject() && !o->destroyRequested()) roots.push_back(o.get());
    GameObject& holder = world().createObject("CloneHolder");
    holder.setActive(false);
    for (GameObject* root : roots) checkClone(*root, holder);

    GameObject& all = world().createObject("AllRoots");
    for (GameObject* root : roots) root->transform().setParent(&all.transform());
    checkClone(all, holder);
    // Detached before their temporary parent is destroyed, otherwise the scene's own objects would
    // go with it and the test could not carry on in that scene.
    for (GameObject* root : roots) root->transform().setParent(nullptr);
    world().destroy(all);
    world().destroy(holder);
    // Lets the destroy requests take effect. It also moves the scene itself on by a frame: the
    // start scene, only built and awake until now, gets started here.
    loop->runFrames(1);
  }

  // A failed ASSERT leaves only this function, so cloneEveryRoot goes on with the next root, and
  // the types not reached by then are not entered in cloned for this root.
  void checkClone(GameObject& root, GameObject& holder) {
    SCOPED_TRACE(root.name);
    std::vector<GameObject*> originals;
    preOrder(root, originals);
    const std::vector<Component*> originalComponents = componentsOf(originals);
    std::map<const Object*, const Object*> counterpart;
    std::set<const Object*> inside(originals.begin(), originals.end());
    inside.insert(originalComponents.begin(), originalComponents.end());

    GameObject& copy = world().instantiate(root, &holder);
    std::vector<GameObject*> copies;
    preOrder(copy, copies);
    const std::vector<Component*> copiedComponents = componentsOf(copies);
    // Equal counts are required before pairing, because the loops below index the copies with the
    // originals' positions.
    ASSERT_EQ(copies.size(), originals.size());
    ASSERT_EQ(copiedComponents.size(), originalComponents.size());
    for (size_t i = 0; i < originals.size(); ++i) counterpart[originals[i]] = copies[i];
    for (size_t i = 0; i < originalComponents.size(); ++i)
      counterpart[originalComponents[i]] = copiedComponents[i];

    for (size_t i = 0; i < originalComponents.size(); ++i) {
      const std::string type = typeName(*originalComponents[i]);
      SCOPED_TRACE(type);
      ASSERT_EQ(typeName(*copiedComponents[i]), type);
      // Slot k must stand for the same reference in both lists, so refTargets has to give its
      // entries in a fixed order for the comparison below to mean anything.
      const std::vector<Object*> before = originalComponents[i]->refTargets();
      const std::vector<Object*> after = copiedComponents[i]->refTargets();
      ASSERT_EQ(after.size(), before.size());
      for (size_t k = 0; k < before.size(); ++k) {
        const bool intoSubtree = inside.contains(before[k]);
        // Take a component under root A that refers to an object under root B. With A cloned
        // alone, the copy must still name the original in B; with both under AllRoots, it must
        // name B's copy. A null entry is not in inside, so the copy must hold null as well.
        EXPECT_EQ(after[k], intoSubtree ? counterpart[before[k]] : before[k]) << "reference " << k;
        if (intoSubtree) ++refsIntoSubtree[type];
      }
      cloned.insert(type);
    }
  }

  std::set<std::string> cloned;
  // References into the cloned subtree seen per type, added up over the scenes and both passes.
  // Two empty lists compare equal, so only a positive count shows that a class reports such
  // references at all.
  std::map<std::string, int> refsIntoSubtree;
};

TEST_F(SceneCloneTest, EveryComponentOfEverySceneClonesItsReferencesRight) {
  AppOptions withTestButtons;
  withTestButtons.testButtons = true;  // UItest sits on them
  boot(withTestButtons);
  world().loadScene(kStartScene);
  world().flushPending();  // built and awake, not started: it would lead on at once
  cloneEveryRoot(kStartScene);
  loop->runFrames(2);
  ASSERT_EQ(scene(), kMainMenuScene);
  cloneEveryRoot(kMainMenuScene);

  enterFirstPenalty(withTestButtons);
  cloneEveryRoot(kActionScene);
  ASSERT_TRUE(runToKick());
  cloneEveryRoot("Action, after the kick");

  manager().shotNum = 10;
  manager().ourGoals = 1;
  world().loadScene(kMatchResultScene);
  // loadScene leaves the switch pending; running frames carries it out and starts the new scene's
  // components before they are cloned.
  loop->runFrames(2);
  cloneEveryRoot(kMatchResultScene);
  world().loadScene(kTeamSelectionScene);
  loop->runFrames(2);
  cloneEveryRoot(kTeamSelectionScene);
  world().loadScene(kMatchIntroScene);
  loop->runFrames(2);
  cloneEveryRoot(kMatchIntroScene);

  // Has to wait for the last scene, since cloned fills up scene by scene within this one test. A
  // new component class comes under this check once its name is in kComponentTypes.
  for (const char* type : kComponentTypes) EXPECT_TRUE(cloned.contains(type)) << type << " is in no scene";
  // The classes that had no list of their references before now re-point them as well.
  EXPECT_GT(refsIntoSubtree["sh::Ball"], 0);
  EXPECT_GT(refsIntoSubtree["sh::MatchIntro"], 0);
}

}  // namespace
}  // namespace sh::test
