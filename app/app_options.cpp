/*
 * Turns the command line into an AppOptions that the rest of the program reads. CLI11 writes most
 * options straight into the caller's struct, so a field whose option is absent keeps the value it
 * came in with. The seed and the window size go through locals instead, and are settled after the
 * parse, once it is known which options were given. No value returned means carry on; a number is
 * the exit code to stop with.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>
#include <random>
#include <regex>

namespace sh {

std::optional<int> parseAppOptions(int argc, char** argv, AppOptions& out) {
  CLI::App cli{"Safe Hands: a football penalty game in which you are always the goalkeeper."};
  std::string window;
  std::optional<uint64_t> seed;
  cli.add_flag("--headless", out.headless, "Run without a window (fixed frame time, virtual screen)");
  cli.add_flag("--fixed-step", out.fixedStep,
               "Advance every frame by 1/60 s whatever the clock says (a slow machine then plays slower)");
  // The check refuses negatives, so the default of -1, no frame limit, can only come from leaving
  // the option out.
  cli.add_option("--frames", out.frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", seed, "Seed the shared random generator (same seed, same game)");
  cli.add_option("--data-dir", out.dataDir, "Where preferences and statistics are kept");
  cli.add_option("--log", out.logFile, "Also write the log to this file");
  cli.add_option("--window", window, "Window or virtual screen size, WxH (height above width is portrait)");
  cli.add_flag("--autoplay", out.autoplay, "A built-in goalkeeper plays the game");
  cli.add_option("--autoplay-skill", out.autoplaySkill, "Skill of the built-in goalkeeper, 0..1")
      ->check(CLI::Range(0.0f, 1.0f));
  cli.add_option("--screenshot", out.screenshot, "Save a PNG of the last frame (with --frames)");
  cli.add_option(
      "--script", out.script,
      "Run the steps in this file: lines of FRAME (or \"Scene\" FRAMES) tap NAME | screenshot PATH | quit");
  cli.add_option("--trace", out.trace, "Write per-frame positions of the match as CSV");
  cli.add_option("--ads", out.ads, "How ads answer: house, fail or none")
      ->check(CLI::IsMember({"house", "fail", "none"}));
  cli.add_flag("--test-buttons", out.testButtons,
               "Put the NEXT SHOT and END MATCH test controls into the match");
  cli.add_option("--audio", out.audio,
                 "Sound output: mixer (SDL_mixer; headless runs then keep to real time) or null (silent)")
      ->check(CLI::IsMember({"mixer", "null"}));
  cli.add_option(
         "--soak", out.soak,
         "Measure: play this many penalties per cup level headless (the keeper is --autoplay's, or one "
         "who never taps without it) and print the outcomes")
      ->check(CLI::NonNegativeNumber);
  // As with the frame count, -1 for all levels cannot be typed, only left as the default.
  cli.add_option("--soak-level", out.soakLevel, "Measure only this cup level, 0..4")->check(CLI::Range(0, 4));
  cli.add_option("--monkey", out.monkey,
                 "Throw this many frames of random taps, drags, keys, resizes and focus changes at the game "
                 "(headless, seeded by --seed), then check that it still answers; exit code 3 if it does not")
      ->check(CLI::NonNegativeNumber);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also reports a help request by throwing; exit prints the text and gives 0 for help,
    // nonzero for a real error.
    return cli.exit(e);
  }
  out.seed = seed;
  if (out.monkey > 0) {
    // Its resizes would fight a real window's; and without a seed a failure could not be repeated.
    out.headless = true;
    // Runs after the parsed seed is copied, so a seed given by hand wins.
    if (!out.seed) out.seed = std::random_device{}();
  }
  if (!window.empty()) {
    std::smatch m;
    // Two to five digits a side keep std::stoi within int: 1280x720 yields 1280 and 720, while
    // 9x720 or a signed number is refused.
    static const std::regex re("^([0-9]{2,5})x([0-9]{2,5})$");
    if (!std::regex_match(window, m, re)) {
      std::fprintf(stderr, "--window: expected WxH such as 1280x720, got \"%s\"\n", window.c_str());
      return 2;
    }
    out.windowWidth = std::stoi(m[1]);
    out.windowHeight = std::stoi(m[2]);
  }
  return std::nullopt;
}

}  // namespace sh
