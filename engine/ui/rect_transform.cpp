/*
 * Resolves anchored rectangles into sizes and local positions, and keeps each in step with its
 * Transform. Setters sync first, to take in moves made through the Transform, then change a value
 * and sync again to write the result back. Sizes are cached under a stamp of the layout version,
 * hierarchy version and screen size, and a stale rectangle refreshes its parent before itself.
 * Screen rectangles are built by syncing and multiplying transforms up to the outermost canvas.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace sh {
namespace {
// Starts at 1 so that a default Stamp, whose layout is 0, does not pass for a current one.
std::uint64_t gLayoutVersion = 1;
}  // namespace

std::uint64_t layoutVersion() {
  return gLayoutVersion;
}

void layoutChanged() {
  ++gLayoutVersion;
}

glm::vec2 RectTransform::anchoredPosition() const {
  sync();
  return anchoredPosition_;
}

void RectTransform::setAnchorMin(glm::vec2 v) {
  relayout([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(glm::vec2 v) {
  relayout([&] { anchorMax_ = v; });
}
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  relayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::setPivot(glm::vec2 v) {
  relayout([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(glm::vec2 v) {
  relayout([&] { sizeDelta_ = v; });
}
void RectTransform::setAnchoredPosition(glm::vec2 v) {
  // Without this first sync, a pending move of the Transform would be adopted by the sync below
  // and overwrite `v`.
  sync();
  anchoredPosition_ = v;
  placementChanged_ = true;
  sync();
}

void RectTransform::setLocalPosition(glm::vec3 local) {
  // The sync sees a local position it did not write and derives the anchored position from it.
  transform().localPosition = local;
  sync();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const RectTransform* p = parentRect();
  // With a parent 400 wide and anchors at 0.25 and 0.75, the anchors span 200, so a size of 300
  // needs a sizeDelta of 100.
  const float spanned = p ? p->size()[i] * (anchorMax_[i] - anchorMin_[i]) : 0.0f;
  relayout([&] { sizeDelta_[i] = size - spanned; });
}

RectTransform::Stamp RectTransform::currentStamp() const {
  const Screen& screen = world().screen();
  return {layoutVersion(), Transform::hierarchyVersion(), screen.width, screen.height};
}

void RectTransform::refreshLayout() const {
  const Stamp now = currentStamp();
  if (now == layoutStamp_) return;
  GameObject* p = gameObject().transform().parentObject();
  parentRect_ = p ? p->getComponent<RectTransform>() : nullptr;
  const Canvas* canvas = getComponent<Canvas>();
  drivenByCanvas_ = canvas && canvas->isRootCanvas();
  // size() refreshes the parent in turn, so a stale chain is worked out from the top down.
  const glm::vec2 parentSize = parentRect_ ? parentRect_->size() : glm::vec2(0.0f);
  size_ = drivenByCanvas_ ? canvas->size() : parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  // The anchors' reference point is taken at this pivot's fraction between them. With both anchors
  // at 1 and a centred parent 200 wide, x is 200 * (1 - 0.5) = 100.
  anchorReference_ = parentRect_
                         ? parentSize * (glm::mix(anchorMin_, anchorMax_, pivot_) - parentRect_->pivot_)
                         : glm::vec2(0.0f);
  layoutStamp_ = now;
}

RectTransform* RectTransform::parentRect() const {
  refreshLayout();
  return parentRect_;
}

glm::vec2 RectTransform::size() const {
  refreshLayout();
  return size_;
}

Rect RectTransform::rect() const {
  const glm::vec2 s = size();
  return Rect{-pivot_ * s, s};
}

void RectTransform::sync() const {
  refreshLayout();
  if (drivenByCanvas_) return;  // the screen places a root canvas, not its Transform
  Transform& t = transform();
  GameObject* parent = t.parentObject();
  // The flag is compared as well as the pointer, so that a remembered parent that now reads as
  // null is not mistaken for having had none.
  const bool reparented =
      synced_ && (syncedParent_.get() != parent || syncedHadParent_ != (parent != nullptr));
  glm::vec3 local = t.localPosition;
  // Untouched since it was last written: writing it again would change nothing.
  if (synced_ && !reparented && !placementChanged_ && syncedStamp_ == layoutStamp_ &&
      std::memcmp(&local, &syncedLocal_, sizeof local) == 0)
    return;
  const glm::vec2 ref = anchorReference_;
  // On the first sync syncedLocal_ is zero, so a non-zero position already in the Transform is
  // adopted, while a zero one leaves the anchored position in charge.
  if (reparented || local != syncedLocal_) anchoredPosition_ = glm::vec2(local.x, local.y) - ref;
  local.x = ref.x + anchoredPosition_.x;
  local.y = ref.y + anchoredPosition_.y;
  t.localPosition = local;
  // Remembering exactly what was written is what lets the next sync recognise a move made
  // elsewhere.
  syncedLocal_ = local;
  if (reparented || !synced_) {
    syncedParent_ = Ref<GameObject>(parent);
    syncedHadParent_ = parent != nullptr;
  }
  synced_ = true;
  syncedStamp_ = layoutStamp_;
  placementChanged_ = false;
}

Rect RectTransform::screenRect() const {
  // Up to the outermost canvas; its own Transform plays no part, the screen places it.
  glm::mat4 toCanvas(1.0f);
  glm::mat4 m(1.0f);
  const Canvas* canvas = nullptr;
  for (GameObject* g = &gameObject(); g; g = g->transform().parentObject()) {
    if (const Canvas* c = g->getComponent<Canvas>()) {
      canvas = c;
      // Taken before this object's own matrix is multiplied in, which leaves the canvas's
      // Transform out; a canvas further up replaces it.
      toCanvas = m;
    }
    // The matrix below is read from the Transform, so a pending layout change has to be written
    // there first.
    if (const RectTransform* rt = g->getComponent<RectTransform>()) rt->sync();
    m = g->transform().localMatrix() * m;
  }
  if (!canvas) return Rect{};
  const Rect local = rect();
  // All four corners are needed because a rotation can make any of them the outermost.
  const glm::vec2 corners[4] = {
      local.min, {local.max().x, local.min.y}, local.max(), {local.min.x, local.max().y}};
  glm::vec2 lo(0.0f), hi(0.0f);
  for (int i = 0; i < 4; ++i) {
    const glm::vec4 p = toCanvas * glm::vec4(corners[i], 0.0f, 1.0f);
    const glm::vec2 s = canvas->toScreen(glm::vec2(p.x, p.y));
    lo = i == 0 ? s : glm::min(lo, s);
    hi = i == 0 ? s : glm::max(hi, s);
  }
  return Rect{lo, hi - lo};
}

glm::vec2 screenCentre(const RectTransform& rect) {
  return rect.screenRect().center();
}

}  // namespace sh
