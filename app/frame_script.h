#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sh {

class World;

// A few steps to take at given frames, for screenshots and tests: a line is
//   WHEN ACTION [ARGUMENT]
// where WHEN is a frame number (the world's frame count) or a scene name in double quotes and a
// number of frames after that scene first became the active one, and ACTION is
//   tap NAME         press the named UI object at its centre, as a finger does (up the next frame)
//   screenshot PATH  save that frame as a PNG
//   quit             end the run after that frame
// Empty lines and lines from "#" on are skipped.
class FrameScript {
 public:
  struct Step {
    long long frame = 0;
    std::string scene;  // empty: `frame` counts from the start
    std::string action;
    std::string argument;
    int line = 0;
    bool done = false;
  };

  /// Null with `why` (naming the line) when the text has a line it cannot read.
  static std::optional<FrameScript> parse(const std::string& text, std::string& why);
  static std::optional<FrameScript> load(const std::string& path, std::string& why);

  /// Before each frame: notes scene changes and queues the taps due in the coming frame.
  void beforeFrame(World& world);
  /// The pictures due in the frame that `beforeFrame` prepared.
  const std::vector<std::string>& shotsDue() const { return shots_; }
  /// A quit step was due in that frame.
  bool quitDue() const { return quit_; }
  /// Any screenshot still to come (the run may need GL for it).
  bool hasShots() const;
  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
  std::map<std::string, long long> entered_;  // scene -> its first frame
  std::string scene_;
  std::vector<std::string> shots_;
  bool quit_ = false;
  std::optional<glm::vec2> release_;
};

}  // namespace sh
