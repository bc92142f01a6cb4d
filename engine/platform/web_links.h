#pragma once
#include <string_view>

namespace sh {

/// Whether `url` is a plain web address that may be given to the system's browser: http or https,
/// a host, and no spaces, quotes, backslashes or control characters. Anything else (a file, a
/// custom scheme an app registered, a command line in disguise) is refused.
bool isWebUrl(std::string_view url);

/// Opens a web address in the system's browser, where the app runs with a desktop (see
/// setWebLinksOpen); refuses and logs anything isWebUrl rejects. Returns whether it was handed over.
bool openWebUrl(std::string_view url);

/// The app turns this on when it has a window on a desktop; headless runs and tests never start a
/// browser.
void setWebLinksOpen(bool enabled);
bool webLinksOpen();

}  // namespace sh
