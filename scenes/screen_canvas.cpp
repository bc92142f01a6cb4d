#include "scenes/screen_canvas.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace sh {

constexpr float kScreenFitWidth = 1000.0f;

GameObject& makeScreenCanvas(World& world, const char* name) {
  Canvas& c = ui::makeCanvas(world, name, 1280.0f, 720.0f, 0);
  // By the shorter side, so that a portrait phone shows the texts as large as a landscape one;
  // the screens keep their widest rows inside 1000 units.
  c.fitWidth = kScreenFitWidth;
  GameObject& canvas = c.gameObject();
  canvas.tag = "otherCanvas";
  canvas.addComponent<CanvasGroup>();
  return canvas;
}

Text& readableOverScene(Text& label) {
  Outline& rim = label.gameObject().addComponent<Outline>();
  rim.effectColor = {0.0f, 0.0f, 0.0f, 0.9f};
  rim.effectDistance = {2.0f, -2.0f};
  return label;
}

}  // namespace sh

namespace sh {

void makeMenuCamera(World& world) {
  GameObject& cam = world.createObject("MenuCamera");
  cam.tag = "MainCamera";
  cam.transform().localPosition = {-18.0f, 14.0f, 8.0f};
  cam.transform().lookAt({0.0f, 2.0f, 60.0f});
  Camera& camera = cam.addComponent<Camera>();
  camera.fieldOfView = 55.0f;
  camera.backgroundColor = {0.72f, 0.82f, 0.93f, 1.0f};  // the sky at the horizon, for the fog
  camera.clearFlags = CameraClear::Backdrop;             // the stadium's sky dome covers the view
  GameObject& sun = world.createObject("Sun");
  sun.transform().lookAt({0.4f, -1.0f, 0.6f});
  sun.addComponent<Light>().intensity = 1.1f;
}

}  // namespace sh
