#pragma once
#include "services/consent/consent_link.h"

namespace sh {

/// The game's terms and privacy links, as the first scene and the overlay wire them.
ConsentLinks consentLinks();

}  // namespace sh
