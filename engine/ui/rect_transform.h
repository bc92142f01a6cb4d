#pragma once
#include <cstring>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/layout_field.h"
#include "engine/ui/rect.h"

namespace sh {

class Canvas;

// The layout rectangle of a UI object, relative to its parent's RectTransform, in canvas units.
//
// The anchors are fractions of the parent's rectangle; the pivot is a fraction of this one. The
// anchored position places the pivot relative to the anchors' reference point, so with centre
// anchors and pivots it is the offset from the parent's centre.
//
// Which one wins, this or the Transform: the anchored position is kept across layout changes (a
// parent resized or the screen turned), and the Transform's local position follows it. But code
// may move UI through the Transform as well (localPosition, setPosition, setParent): whenever the
// local position or the parent has changed behind this component's back, it is adopted and the
// anchored position is derived from it. The two are reconciled whenever this component is used and
// every frame by the UiSystem, so the local position is the pivot relative to the parent's pivot.
//
// Sizes and reference points are worked out once and kept until the layout version, the hierarchy
// or the screen changes; reconciling a rectangle that nothing has touched costs a few comparisons.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;

  void setAnchorMin(glm::vec2 v);
  void setAnchorMax(glm::vec2 v);
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setPivot(glm::vec2 v);
  void setSizeDelta(glm::vec2 v);
  void setAnchoredPosition(glm::vec2 v);
  /// Moves the pivot to `local` relative to the parent's pivot (z is kept as given).
  void setLocalPosition(glm::vec3 local);
  /// Gives the rectangle `size` along `axis` by changing sizeDelta; the anchored position stays.
  void setSizeWithCurrentAnchors(Axis axis, float size);

  /// Size in canvas units: the parent's size spanned by the anchors plus sizeDelta.
  glm::vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  /// The rectangle in this object's own space, relative to its pivot.
  Rect rect() const;
  /// The rectangle in pixels from the bottom-left of the screen (the bounds, if rotated). Empty
  /// when the object is not under a canvas.
  Rect screenRect() const;

  /// The parent object's RectTransform, or nullptr.
  RectTransform* parentRect() const;

  /// Brings the anchored position and the Transform in step (see the class comment).
  void sync() const;

 private:
  // What a cached layout was worked out from.
  struct Stamp {
    std::uint64_t layout = 0;
    std::uint64_t hierarchy = 0;
    int screenWidth = -1;
    int screenHeight = -1;
    bool operator==(const Stamp&) const = default;
  };
  template <class F>
  void relayout(F&& change) {
    sync();
    const glm::vec2 before[4] = {anchorMin_, anchorMax_, pivot_, sizeDelta_};
    change();
    const glm::vec2 after[4] = {anchorMin_, anchorMax_, pivot_, sizeDelta_};
    if (std::memcmp(before, after, sizeof before) != 0) layoutChanged();
    sync();
  }
  Stamp currentStamp() const;
  /// Fills the layout cache below unless it is current.
  void refreshLayout() const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  mutable glm::vec2 anchoredPosition_{0.0f};
  mutable bool placementChanged_ = false;  // the anchored position was set since the last sync

  mutable Stamp layoutStamp_;
  mutable RectTransform* parentRect_ = nullptr;
  mutable bool drivenByCanvas_ = false;
  mutable glm::vec2 size_{0.0f};
  /// Where the pivot sits, relative to the parent's pivot, at anchored position zero.
  mutable glm::vec2 anchorReference_{0.0f};
  LayoutPresence presence_;

  // What the Transform looked like when this component last wrote it.
  mutable glm::vec3 syncedLocal_{0.0f};
  mutable Ref<GameObject> syncedParent_;
  mutable bool syncedHadParent_ = false;
  mutable bool synced_ = false;
  mutable Stamp syncedStamp_;
};

/// The centre of `rect` on the screen, in pixels: where a finger presses it.
glm::vec2 screenCentre(const RectTransform& rect);

}  // namespace sh
