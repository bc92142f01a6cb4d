#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace sh {

class RectTransform;

// A viewport whose content slides up and down under a dragging finger or the mouse wheel. It sits on
// the object that frames the content (give that a RectMask so the rest is clipped); the content is a
// child anchored to the viewport's top edge, as tall as it needs. The offset is how far the content
// has moved up, from 0 (its top showing) to maxOffset() (its bottom showing). It reads the pointer in
// real time, so it scrolls while the game is paused.
class ScrollView : public Selectable {
 public:
  Ref<RectTransform> content;
  /// Canvas units per wheel notch.
  float wheelStep = 60.0f;

  float offset() const { return offset_; }
  void setOffset(float offset);
  float maxOffset() const;

  void onPointerDown() override;
  void update() override;
  void visitRefs(RefVisitor& v) override;

 private:
  void apply();
  float offset_ = 0.0f;
  bool dragging_ = false;
  float lastPointerY_ = 0.0f;
};

}  // namespace sh
