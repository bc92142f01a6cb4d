#include "engine/anim/animation_system.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace sh {

void AnimationSystem::animate(float dt) {
  World* world = World::currentOrNull();
  if (!world) return;
  const float unscaled = world->time().unscaledDeltaTime;
  // Handles, since an animation event may disable or destroy other animators in the list.
  std::vector<Ref<Animator>> animators;
  for (Animator* a : world->findObjectsOfType<Animator>()) animators.emplace_back(a);
  for (const Ref<Animator>& ref : animators) {
    Animator* a = ref.get();
    if (!a || !a->isActiveAndEnabled() || a->gameObject().destroyRequested()) continue;
    a->advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
  }
}

}  // namespace sh
