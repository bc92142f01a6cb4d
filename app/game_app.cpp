/*
 * Hands the run to the soak when one is asked for, else drives a GameLoop from start to finish.
 */
#include "app/game_app.h"

#include "app/game_loop.h"
#include "app/soak.h"

namespace sh {

int runGame(const AppOptions& options) {
  if (options.soak > 0) return runSoak(options);
  GameLoop loop(options);
  // A code here means the run cannot start, so neither step() nor finish() is called.
  if (auto code = loop.start()) return *code;
  while (loop.step()) loop.pace();
  return loop.finish();
}

}  // namespace sh
