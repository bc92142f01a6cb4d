#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace sh {

class GameObject;
class Text;
class World;

// The persistent overlay as the scene wires it: the buttons and panels that stay on screen across
// scenes, and what can be done to them without knowing the game.
struct OverlayWiring {
  /// Scratch: the objects tagged "otherCanvas" found by the last `setOtherCanvases`.
  std::vector<Ref<GameObject>> otherCanvases;
  Ref<GameObject> nextButton;
  Ref<GameObject> backButton;
  Ref<GameObject> pauseButton;
  Ref<GameObject> shopButton;
  Ref<GameObject> optionsMenu;
  Ref<GameObject> rUSureMenu;
  Ref<GameObject> howToPlayPanel;
  Ref<GameObject> shopPanel;
  Ref<GameObject> GDPRConsentCanvas;
  Ref<GameObject> GDPRCloseButton;
  /// Shows "SOUND: ON" or "SOUND: OFF".
  Ref<Text> soundStatusText;
  /// The stadium behind the menus.
  Ref<GameObject> stadiumMenu;

  static constexpr const char* kCogSprite = "UI/Buttons/cog_button_2";
  static constexpr const char* kCloseSprite = "UI/Buttons/close_button";

  /// Activates or deactivates a wired object; an unwired one is left alone.
  static void setShown(const Ref<GameObject>& object, bool shown);
  /// A panel over the game is open (shop, options, confirmation or how-to-play).
  bool anyPanelOpen() const;
  /// Closes the shop, options, confirmation and how-to-play panels.
  void closePanels();
  /// The pause button's image: the cog to pause, the cross to close what is open.
  void setPauseButtonSprite(const char* path);
  void showSoundStatus(bool on);
  /// Shows (alpha 1, interactable) or hides every canvas tagged "otherCanvas" with a canvas group.
  void setOtherCanvases(World& world, bool shown);
};

}  // namespace sh
