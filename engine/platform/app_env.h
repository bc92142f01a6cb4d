#pragma once
#include <memory>
#include <string>

#include "engine/platform/preferences.h"

namespace sh {

// What the running app offers the game: its data directory, the preference store and the way out.
class AppEnv {
 public:
  /// Points the app at `dataDir` (no trailing separator), clears away what killed writes left there and
  /// loads the preferences kept there.
  static void configure(const std::string& dataDir);
  static bool configured();
  static const std::string& persistentDataPath();
  static Preferences& prefs();

  /// Switches the app was started with (such as "test-buttons"); off unless the app set them.
  static void setFlag(const std::string& name, bool on);
  static bool flag(const std::string& name);

  /// Asks the loop to stop after the current frame with `exitCode`.
  static void requestQuit(int exitCode = 0);
  static bool quitRequested();
  static int exitCode();
  /// Writes unsaved preferences and waits for every write on its way: the app may not come back (it
  /// went to the background or lost focus). False when something could not be written.
  static bool flushToDisk();
  /// flushToDisk(); the loop calls it when the app ends.
  static void shutdown();
};

}  // namespace sh
