/*
 * Applies each piece's stored landscape or portrait placement on every enabling, and afterwards
 * only when the orientation seen in update differs from the last one laid out.
 */
#include "game/tutorial/tutorial_layout.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_state/orientation.h"

namespace sh {

void TutorialLayout::onEnable() {
  layOut(orientationOf(world().screen()));
}

void TutorialLayout::update() {
  const std::string now = orientationOf(world().screen());
  if (now != orientation) layOut(now);
}

void TutorialLayout::layOut(const std::string& now) {
  orientation = now;
  const bool portrait = now == kPortrait;
  for (const Piece& piece : pieces) {
    RectTransform* rt = piece.rect.get();
    if (!rt) continue;
    // Anything other than portrait takes the landscape placement.
    const Place& place = portrait ? piece.portrait : piece.landscape;
    if (place.size.x > 0.0f) {
      // With both anchors on one point the size delta is the full size, independent of the
      // parent's.
      rt->setAnchors(place.anchor, place.anchor);
      rt->setSizeDelta(place.size);
      rt->setAnchoredPosition(place.offset);
    }
    rt->transform().localScale = {place.scale, place.scale, 1.0f};
    if (place.fontSize > 0)
      if (Text* label = rt->getComponent<Text>()) label->fontSize = place.fontSize;
  }
}

void TutorialLayout::visitRefs(RefVisitor& v) {
  for (Piece& piece : pieces) v(piece.rect);
}

}  // namespace sh
