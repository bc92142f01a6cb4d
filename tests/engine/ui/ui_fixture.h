#pragma once
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// A world with a UI system on a 1280x720 screen.
class UiTest : public WorldTest {
 protected:
  UiTest() : ui(world) {
    world.addSystem(ui);
    loop.setScreen(1280, 720);
  }
  ~UiTest() override { world.removeSystem(ui); }

  void tap(const Component& widget) { loop.tap(screenCentre(*widget.getComponent<RectTransform>())); }

  /// A button that counts its clicks in `clicks` under its name.
  Button& countingButton(GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 pos) {
    Button& b = ui::makeButton(world, parent, name, name, size, pos);
    b.onClick.addListener([this, name] { clicks.push_back(name); });
    return b;
  }

  UiSystem ui;
  std::vector<std::string> clicks;
};

}  // namespace sh::test
