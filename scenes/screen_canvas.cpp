#include "scenes/screen_canvas.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_factory.h"

namespace sh {

GameObject& makeScreenCanvas(World& world, const char* name) {
  GameObject& canvas = ui::makeCanvas(world, name, 1280.0f, 720.0f, 0).gameObject();
  canvas.tag = "otherCanvas";
  canvas.addComponent<CanvasGroup>();
  return canvas;
}

}  // namespace sh
