#pragma once
#include <memory>
#include <string>

#include "engine/core/resources.h"
#include "engine/platform/app_env.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "services/consent/consent_link.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// The dialogs in a bare world with pointer input, a preference store in a scratch folder and one
// shipped document.
class ConsentTest : public WorldTest {
 protected:
  ConsentTest() : ui(world) {
    world.addSystem(ui);
    loop.setScreen(1280, 720);
    AppEnv::configure(dir.path());
    Resources::registerAsset<TextAsset>(
        kDocument, std::make_shared<TextAsset>(TextAsset{"doc", "Line one.\nLine two."}));
  }
  ~ConsentTest() override { world.removeSystem(ui); }

  /// Taps the named object at its centre, as a player does; false when it is not on screen.
  bool tap(const char* name) {
    GameObject* o = world.find(name);
    RectTransform* rt = o ? o->getComponent<RectTransform>() : nullptr;
    if (!rt) return false;
    loop.tap(screenCentre(*rt));
    return true;
  }
  bool shown(const char* name) { return world.find(name) != nullptr; }
  /// What the store holds on disk once its writes are done, read afresh.
  int stored(const std::string& key) {
    AppEnv::prefs().saveAndWait();
    Preferences fresh(dir.file("prefs.json"));
    fresh.load();
    return fresh.getInt(key, 0);
  }

  static constexpr const char* kDocument = "test/document.txt";
  const ConsentLink terms{"Terms of Service", "https://safehands.example/terms", kDocument};
  const ConsentLink privacy{"Privacy Policy", "https://safehands.example/privacy", "test/missing.txt"};
  TempDir dir;
  UiSystem ui;
};

}  // namespace sh::test
