#include <emscripten.h>

#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/game_loop.h"
#include "app/page_flags.h"
#include "engine/core/log.h"

// The browser build: flags come from the page address, the data folder is the one the page keeps
// in its persistent storage (web/pre.js mounts and loads it before this runs), and the browser's
// frame callback drives the loop.
namespace {

sh::AppOptions gOptions;
sh::GameLoop* gLoop = nullptr;

void frame() {
  if (gLoop->step()) return;
  const int code = gLoop->finish();
  delete gLoop;
  gLoop = nullptr;
  emscripten_cancel_main_loop();
  EM_ASM(
      {
        if (Module.shGameOver) Module.shGameOver($0);
      },
      code);
}

}  // namespace

int main() {
  const char* query = emscripten_run_script_string("location.search");
  const sh::PageFlags flags = sh::pageFlagsFromQuery(query ? query : "");
  for (const std::string& name : flags.ignored) sh::Log::error("Page flag not taken: \"" + name + "\"");
  std::vector<std::string> args{"safe_hands"};
  args.insert(args.end(), flags.args.begin(), flags.args.end());
  args.push_back("--data-dir=/data");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  if (auto code = sh::parseAppOptions(static_cast<int>(argv.size()), argv.data(), gOptions)) return *code;
  gLoop = new sh::GameLoop(gOptions);
  if (auto code = gLoop->start()) return *code;
  // 0: at the browser's own rate, which follows the screen; true: main() ends here for good.
  emscripten_set_main_loop(frame, 0, true);
  return 0;
}
