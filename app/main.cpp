/*
 * Parses the flags, then returns the parser's exit code or the game's.
 */
#include "app/app_options.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  sh::AppOptions options;
  if (auto code = sh::parseAppOptions(argc, argv, options)) return *code;
  return sh::runGame(options);
}
