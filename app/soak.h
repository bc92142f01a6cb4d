#pragma once
#include "app/app_options.h"

namespace sh {

/// Plays `options.soak` penalties at each cup level (or at `options.soakLevel`) headless, with the
/// autoplayer keeping goal at `options.autoplaySkill` (or, without `--autoplay`, a keeper who never
/// taps), and prints a table of outcomes to stdout. Returns the exit code.
int runSoak(const AppOptions& options);

}  // namespace sh
