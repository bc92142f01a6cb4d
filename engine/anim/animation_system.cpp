#include "engine/anim/animation_system.h"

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
  for (const Ref<Animator>& ref : animators_) {
    Animator* a = ref.get();
    if (!a || !a->isActiveAndEnabled() || a->gameObject().destroyRequested()) continue;
    a->advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
  }
  animators_.clear();
}

}  // namespace sh
