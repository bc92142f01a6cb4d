/*
 * Combines the enabled canvas groups on an object and all its ancestors by walking up the parents
 * on every call. Nothing is cached, so changes to a group or the hierarchy count at once.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace sh {
namespace {

// Every enabled group on `object` and its ancestors, nearest first.
template <class F>
void forEachGroup(const GameObject& object, F&& f) {
  for (const GameObject* g = &object; g; g = g->transform().parentObject())
    for (const auto& c : g->components())
      if (const auto* group = c->as<CanvasGroup>(); group && group->enabled()) f(*group);
}

}  // namespace

float CanvasGroup::alphaAt(const GameObject& object) {
  float a = 1.0f;
  // Two nested groups at 0.5 give 0.25; with no enabled group the result stays 1.
  forEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
  bool on = true;
  forEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& object) {
  bool on = true;
  forEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

}  // namespace sh
