#pragma once
#include <string>

namespace sh {

// A link the dialogs show: what the player reads, the web page, and the text shipped with the game
// that is shown in its place (and, where there is a browser, beside it).
struct ConsentLink {
  std::string title;
  std::string url;
  /// Resource path of the shipped text (a TextAsset).
  std::string offlineText;
};

}  // namespace sh

namespace sh {

// The three links a game gives the dialogs.
struct ConsentLinks {
  ConsentLink termsOfService;
  ConsentLink privacyPolicy;
  /// The ad network's own privacy policy.
  ConsentLink adNetworkPrivacyPolicy;
};

}  // namespace sh
