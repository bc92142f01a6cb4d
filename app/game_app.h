#pragma once
#include "app/app_options.h"

namespace sh {

/// Sets up the platform, registers content and scenes, and runs the loop until the end.
int runGame(const AppOptions& options);

}  // namespace sh
