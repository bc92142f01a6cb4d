/*
 * Steps the active animators of the current world from a list of handles taken up front. The list
 * is walked once, or once per part when the frame is long and an animator asks for parts, with an
 * animation waypoint before each later part.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace sh {

void AnimationSystem::animate(float dt) {
  World* world = World::currentOrNull();
  if (!world) return;
  const float unscaled = world->time().unscaledDeltaTime;
  // Handles, taken before any animator runs, since an animation event may disable or destroy other
  // animators or make new ones (those wait for the next frame).
  animators_.clear();
  const ComponentList& list = world->componentsOfType<Animator>();
  for (size_t i = 0; i < list.size(); ++i)
    if (Component* c = list[i];
        c && !c->gameObject().destroyRequested() && c->gameObject().activeInHierarchy())
      animators_.emplace_back(static_cast<Animator*>(c));
  // The larger time sets the count, so either update mode stays within the limit: 0.08 s against
  // 1/30 s is 2.4, hence three parts.
  const float longest = std::max(dt, unscaled);
  const int parts = longest > kLongestStep ? static_cast<int>(std::ceil(longest / kLongestStep)) : 1;
  bool partsPlayed = false;
  for (int part = 0; part < parts && (part == 0 || partsPlayed); ++part) {
    if (part > 0) world->animationWaypoint();
    for (const Ref<Animator>& ref : animators_) {
      Animator* a = ref.get();
      if (!a || !a->isActiveAndEnabled() || a->gameObject().destroyRequested()) continue;
      const bool inParts = parts > 1 && a->inParts;
      // The others took the whole frame in part 0; stepping them again would run them too fast.
      if (part > 0 && !inParts) continue;
      partsPlayed = partsPlayed || inParts;
      const float seconds = a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt;
      a->advance(inParts ? seconds / static_cast<float>(parts) : seconds);
    }
  }
  animators_.clear();
}

}  // namespace sh
