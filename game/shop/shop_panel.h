#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Button;
class GloveSelectButton;
class RectTransform;
class RewardedAdUnit;
class Text;

// The glove shop: twenty gloves bought once with credits and chosen at will, and in the main menu
// a rewarded ad that pays credits. It belongs to the persistent overlay; its buttons are made the
// first time it is shown and refreshed at every later showing.
class ShopPanel : public Component {
 public:
  /// Glove i costs i times this.
  static constexpr int kPriceStep = 150;
  static constexpr double kHeadlineRestoreSeconds = 2.0;

  Ref<GameObject> canvas;
  Ref<RectTransform> topCanvasTransform;
  std::string orientation;
  /// Carries a Fade.
  Ref<Text> topText;
  Ref<Button> rewardAdButton;
  /// Carries a Fade; "***" in it stands for the reward.
  Ref<Text> rewardAdButtonText;
  int reward = 0;
  Ref<Button> gloveSelectButton;
  Ref<Button> gloveSelectButtonClone;
  Ref<GloveSelectButton> gloveButtonScript;
  std::vector<Ref<Button>> gloveSelectButtonsArr;
  int numOfGloves = 20;
  int numOfRows = 4;
  int numOfColumns = 5;
  Ref<GameObject> mask;
  Ref<RewardedAdUnit> myRewardedAdShop;
  /// In portrait the layout area (`canvas`, which must fill its parent) is drawn this many times
  /// larger and laid out in a rectangle as many times smaller: the overlay scales with the screen's
  /// width, which leaves a tall screen's gloves tiny. 1 keeps the plain layout.
  float portraitScale = 1.0f;

  void awake() override;
  /// The panel is shown: make or refresh the buttons, lay them out, show the credits, ask for an ad.
  void onEnable() override;

  void gloveSelectionButtonsInit();
  void positionGloveButtons();
  void updateGloves();
  void creditsUpdate();
  void PickGlove(int buttonID);
  /// Only glove 0 stays owned; nothing to do before the buttons exist.
  void resetGloves();
  void testPick();

  // The rewarded ad for credits; all but the two failure handlers act in the main menu only.
  void preloadRewardAd();
  void OnPreloadRewardedVideo(int loaded);
  void PlayRewardAd();
  void OnRewardGame();
  void OnRewardedVideoSuccess();
  void RewardAdClosed();
  void OnRewardedVideoFailure();
  void RewardedAdFailed();

 private:
  void gloveSelected(int buttonID);
  GloveSelectButton* glove(int buttonID) const;
  Routine CheckForChange();
  Routine restoreHeadline();
  void onOrientation(const std::string& now);
  void fitCanvas(float scale);
  bool inMainMenu() const;
  void showOverlay(bool shown);
  void hideMask();
};

/// The ownership digit of glove `index` in the stored status string; -1 (a glove that can be neither
/// bought nor chosen) for anything but a digit, 0 where the string is too short.
int gloveStatusDigit(const std::string& status, int index);

}  // namespace sh
