#pragma once
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "services/consent/consent_dialog.h"
#include "services/consent/consent_link.h"

namespace sh {

inline constexpr const char* kAdsConsentTitle = "Ads Personalization";
inline constexpr const char* kAdsConsentDescription =
    "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, but "
    "they will no longer be tailored toward you.";

/// The consent sequence of the first start and of the options: the "Ads" switch (off at first) and
/// the game's and the ad network's privacy policies, shown until the player closes the dialog. It
/// loads no scene. `view` is a dialog a scene built, or null for one on a canvas of its own.
Routine ShowGDPRConsentDialogAndWait(ConsentLinks links, Ref<ConsentDialogView> view);

}  // namespace sh
