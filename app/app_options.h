#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace sh {

struct AppOptions {
  bool headless = false;
  /// Every frame is 1/60 s of game time whatever the clock says (in a window too).
  bool fixedStep = false;
  long long frames = -1;  // -1: until the player quits
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string logFile;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool autoplay = false;
  float autoplaySkill = 0.8f;
  std::string screenshot;
  /// Steps taken at given frames (taps, screenshots, quit): see FrameScript.
  std::string script;
  std::string trace;
  std::string ads = "house";
  /// The match scene's NEXT SHOT and END MATCH controls, for development.
  bool testButtons = false;
  /// "mixer" or "null"; empty: the mixer in a window, the silent recorder headless.
  std::string audio;
  /// Playability measurement: this many penalties per cup level, then a table of outcomes (0: off).
  int soak = 0;
  /// The one cup level to measure (-1: levels 0 to 4).
  int soakLevel = -1;
  /// Frames of random input before the check that the game still answers (0: off); headless.
  long long monkey = 0;
};

/// Parses the command line; returns an exit code when the program should stop at once (help, errors).
std::optional<int> parseAppOptions(int argc, char** argv, AppOptions& out);

}  // namespace sh
