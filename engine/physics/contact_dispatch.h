#pragma once
#include <vector>

#include "engine/physics/contact_tracker.h"

namespace sh {

// Calls the contact and trigger hooks for a step's events. Each side hears about the other; the
// components of the collider's object and, when it is another object, of its body's object are
// called. Anything the hooks do (disabling, deactivating, destroying, moving) is safe: every target
// is looked at again just before its call.
void deliverContactEvents(const std::vector<ContactEvent>& events);

}  // namespace sh
