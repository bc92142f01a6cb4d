/*
 * Builds UI objects: creates a game object, adds its components, fills in their fields and returns
 * a reference to the main component. Apart from makeCanvas, the functions go through makeRect,
 * which parents and places the object, and reach that object through the RectTransform it returns.
 * A canvas object is created without a parent.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/world.h"

namespace sh::ui {

Canvas& makeCanvas(World& world, std::string name, float referenceWidth, float referenceHeight,
                   int sortingOrder) {
  GameObject& o = world.createObject(std::move(name));
  o.addComponent<RectTransform>();
  Canvas& canvas = o.addComponent<Canvas>();
  canvas.referenceWidth = referenceWidth;
  canvas.referenceHeight = referenceHeight;
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

RectTransform& makeRect(World& world, GameObject& parent, std::string name, glm::vec2 size,
                        glm::vec2 anchoredPos) {
  GameObject& o = world.createObject(std::move(name), &parent);
  RectTransform& rt = o.addComponent<RectTransform>();
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(anchoredPos);
  return rt;
}

Button& makeButton(World& world, GameObject& parent, std::string name, std::string label, glm::vec2 size,
                   glm::vec2 anchoredPos) {
  GameObject& o = makeRect(world, parent, std::move(name), size, anchoredPos).gameObject();
  o.addComponent<Image>();
  Button& button = o.addComponent<Button>();
  RectTransform& labelRect = makeRect(world, o, "Text", {0.0f, 0.0f}, {0.0f, 0.0f});
  // Anchors on opposite corners with a zero size delta tie the label to the button's size: a 200
  // by 60 button has a 200 by 60 label, and it follows later resizing.
  labelRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  labelRect.gameObject().addComponent<Text>(std::move(label)).raycastTarget = false;
  return button;
}

Text& makeText(World& world, GameObject& parent, std::string name, std::string text, glm::vec2 size,
               glm::vec2 anchoredPos, int fontSize) {
  Text& t = makeRect(world, parent, std::move(name), size, anchoredPos)
                .gameObject()
                .addComponent<Text>(std::move(text));
  t.fontSize = fontSize;
  return t;
}

Image& makeImage(World& world, GameObject& parent, std::string name, std::shared_ptr<Sprite> sprite,
                 glm::vec2 size, glm::vec2 anchoredPos) {
  Image& image =
      makeRect(world, parent, std::move(name), size, anchoredPos).gameObject().addComponent<Image>();
  // The image takes over this shared reference, so a caller that keeps its own copy can use one
  // sprite for several images.
  image.sprite = std::move(sprite);
  return image;
}

}  // namespace sh::ui
