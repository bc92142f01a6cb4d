/*
 * Turns the frame's pointer state into enter, exit, down and click calls on UI objects.
 * platformEvents syncs the layout first, because the hit tests read screen rectangles, then runs
 * hover, press and release. handlerOf climbs from the hit graphic to the widget that takes a
 * press; press stores that widget in pressed_, and release compares against it to decide whether
 * there was a click.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace sh {
namespace {

// Runs `f` on each live, enabled component of `object`; the list may grow while it runs.
template <class F>
void deliver(GameObject& object, F&& f) {
  // Goes by index and reads the size again on each pass, since a handler that adds a component
  // could invalidate an iterator.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (c.isActiveAndEnabled()) f(c);
  }
}

bool contains(const std::vector<Ref<GameObject>>& list, const GameObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {}

void UiSystem::setSelected(Selectable* selectable) {
  selected_ = Ref<Selectable>(selectable);
}

void UiSystem::syncLayout() {
  // The first RectTransform of each object, active or not.
  const ComponentList& rects = world_.componentsOfType<RectTransform>();
  const GameObject* last = nullptr;
  for (size_t i = 0; i < rects.size(); ++i) {
    const Component* c = rects[i];
    // Remembering one object is enough only while the rects of an object stand next to each other
    // in this list.
    if (!c || &c->gameObject() == last) continue;
    last = &c->gameObject();
    if (!last->destroyRequested()) static_cast<const RectTransform*>(c)->sync();
  }
}

Graphic* UiSystem::hitTest(glm::vec2 point) {
  // hitTree overwrites the result at every match, so the canvas visited last wins and the order of
  // this list decides which canvas is on top.
  collectRootCanvases(world_, canvases_);
  Graphic* top = nullptr;
  // Groups above a canvas (on the object that holds the overlay, say) count as well.
  for (Canvas* c : canvases_)
    if (CanvasGroup::blocksRaycastsAt(c->gameObject())) hitTree(c->gameObject(), point, top);
  return top;
}

// Walks depth first and lets later matches replace earlier ones, so a child beats its parent and a
// later sibling beats an earlier one. Each early return drops the whole subtree, not just this
// object.
void UiSystem::hitTree(GameObject& object, glm::vec2 point, Graphic*& top) {
  if (!object.activeSelf() || object.destroyRequested()) return;
  for (const auto& c : object.components())
    if (const auto* g = c->as<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return;
  for (const auto& c : object.components()) {
    auto* g = c->as<Graphic>();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    const RectTransform* rt = g->rectTransform();
    if (rt && rt->screenRect().contains(point)) top = g;
  }
  // What a mask clips away cannot be touched either.
  if (const auto* mask = object.getComponent<RectMask>(); mask && mask->enabled())
    if (const RectTransform* rt = object.getComponent<RectTransform>();
        rt && !rt->screenRect().contains(point))
      return;
  for (GameObject* child : object.transform().children()) hitTree(*child, point, top);
}

Selectable* UiSystem::handlerOf(Graphic* hit) {
  if (!hit) return nullptr;
  // Starts at the hit object itself and does not ask isInteractable, so a disabled button still
  // catches the press instead of passing it to a widget further up.
  for (GameObject* g = &hit->gameObject(); g; g = g->transform().parentObject())
    for (const auto& c : g->components())
      if (auto* s = c->as<Selectable>(); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

Selectable* UiSystem::selectableAt(glm::vec2 point) {
  Selectable* s = handlerOf(hitTest(point));
  return s && s->isInteractable() ? s : nullptr;
}

bool UiSystem::pointerOverUi() {
  return pointerSeen_ && hitTest(world_.input().pointer().position);
}

void UiSystem::platformEvents() {
  syncLayout();
  const PointerState& pointer = world_.input().pointer();
  if (pointer.pressedThisFrame || pointer.releasedThisFrame || pointer.position != lastPointer_)
    pointerSeen_ = true;
  lastPointer_ = pointer.position;
  if (!pointerSeen_) return;

  // Every step hit-tests anew: a listener of the step before may have changed the UI.
  updateHover(hitTest(pointer.position));
  // Both edges in one frame: held again means it was let go and pressed once more.
  const bool releaseFirst = pointer.pressedThisFrame && pointer.releasedThisFrame && pointer.held;
  // The old press has to be completed before press() overwrites pressed_. A quick tap, pressed and
  // released but no longer held, takes the other order: press, then release.
  if (releaseFirst) release(hitTest(pointer.position));
  if (pointer.pressedThisFrame) press(hitTest(pointer.position));
  if (pointer.releasedThisFrame && !releaseFirst) release(hitTest(pointer.position));
}

// Compares the new chain, the hit object and its ancestors, with the previous one. Moving from
// button A to button B inside panel P gives A an exit and then B an enter, while P, being in both
// chains, gets neither.
void UiSystem::updateHover(Graphic* hit) {
  nextHovered_.clear();
  for (GameObject* g = hit ? &hit->gameObject() : nullptr; g; g = g->transform().parentObject())
    nextHovered_.emplace_back(g);
  for (const Ref<GameObject>& r : hovered_)
    if (GameObject* g = r.get(); g && !contains(nextHovered_, g))
      deliver(*g, [](Component& c) { c.onPointerExit(); });
  for (const Ref<GameObject>& r : nextHovered_)
    if (GameObject* g = r.get(); g && !contains(hovered_, g))
      deliver(*g, [](Component& c) { c.onPointerEnter(); });
  hovered_.swap(nextHovered_);
}

void UiSystem::press(Graphic* hit) {
  // Destroys wait for the end of the frame, so `hit` outlives whatever the handlers do.
  if (hit)
    for (GameObject* g = &hit->gameObject(); g; g = g->transform().parentObject())
      deliver(*g, [](Component& c) { c.onPointerDown(); });
  Selectable* target = handlerOf(hit);
  if (target) world_.input().takePress();
  // Comes after takePress, so a widget that is not interactable still claims the press. With no
  // target left, the selection is cleared as well.
  if (target && !target->isInteractable()) target = nullptr;
  pressed_ = Ref<Selectable>(target);
  setSelected(target);
}

void UiSystem::release(Graphic* hit) {
  Selectable* pressed = pressed_.get();
  // Cleared before any return or click, so a press can serve one release at most.
  pressed_.reset();
  if (!pressed || handlerOf(hit) != pressed || !pressed->isInteractable()) return;
  pressed->click();
  if (clickFeedback_) clickFeedback_();
}

void UiSystem::setClickFeedback(const void* owner, std::function<void()> feedback) {
  clickFeedbackOwner_ = owner;
  clickFeedback_ = std::move(feedback);
}

void UiSystem::clearClickFeedback(const void* owner) {
  if (owner != clickFeedbackOwner_) return;
  clickFeedbackOwner_ = nullptr;
  clickFeedback_ = nullptr;
}

}  // namespace sh
