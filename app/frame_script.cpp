/*
 * Plays a text script of taps, screenshots and a quit at set frames. load reads the file and parse
 * turns each line into a step, giving up at the first bad line with a reason. beforeFrame then
 * runs once ahead of each frame: it notes scene changes, lifts the last tap's finger and carries
 * out the steps due, leaving screenshot paths and the quit request in members that the next call
 * clears.
 */
#include "app/frame_script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace sh {
namespace {

// Words split at spaces; a word in double quotes may hold spaces.
bool splitWords(const std::string& line, std::vector<std::string>& out) {
  size_t i = 0;
  while (i < line.size()) {
    // A carriage return counts as a space, since load reads in binary and getline leaves it on
    // lines ending in CRLF.
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) return false;
      out.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      size_t end = line.find_first_of(" \t\r", i);
      if (end == std::string::npos) end = line.size();
      out.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

// The whole word must be a number, so "12a" or "-5" is not a frame and parse takes it for a scene
// name.
bool readFrame(const std::string& word, long long& out) {
  auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), out);
  return err == std::errc() && end == word.data() + word.size() && out >= 0;
}

struct ActionShape {
  const char* name;
  bool argument;
};
constexpr ActionShape kActions[] = {{"tap", true}, {"screenshot", true}, {"quit", false}};

}  // namespace

std::optional<FrameScript> FrameScript::parse(const std::string& text, std::string& why) {
  FrameScript script;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // The comment is cut before quotes are looked at, so even a quoted word cannot hold a '#'.
    const std::string line = raw.substr(0, raw.find('#'));
    std::vector<std::string> words;
    const std::string at = "line " + std::to_string(number) + ": ";
    if (!splitWords(line, words)) {
      why = at + "a quote is not closed";
      return std::nullopt;
    }
    if (words.empty()) continue;
    Step step;
    step.line = number;
    size_t next = 1;
    if (!readFrame(words[0], step.frame)) {
      step.scene = words[0];
      if (words.size() < 2 || !readFrame(words[1], step.frame)) {
        why = at + "expected a frame number, or a scene and a number of frames";
        return std::nullopt;
      }
      next = 2;
    }
    if (next >= words.size()) {
      why = at + "no action";
      return std::nullopt;
    }
    step.action = words[next];
    const ActionShape* shape = nullptr;
    for (const ActionShape& a : kActions)
      if (step.action == a.name) shape = &a;
    if (!shape) {
      why = at + "unknown action \"" + step.action + "\" (tap, screenshot or quit)";
      return std::nullopt;
    }
    // For "Scene" 30 tap NAME, next is 2 and four words are expected; for 30 quit, next is 1 and
    // two are.
    const size_t expected = next + 1 + (shape->argument ? 1 : 0);
    if (words.size() != expected) {
      why = at + "\"" + step.action + "\" takes " + (shape->argument ? "one word" : "nothing") + " after it";
      return std::nullopt;
    }
    if (shape->argument) step.argument = words[next + 1];
    script.steps_.push_back(std::move(step));
  }
  return script;
}

std::optional<FrameScript> FrameScript::load(const std::string& path, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto script = parse(text.str(), why);
  if (!script) why = path + ", " + why;
  return script;
}

// Steps already carried out do not count, so this turns false once the last screenshot has come
// due.
bool FrameScript::hasShots() const {
  for (const Step& s : steps_)
    if (!s.done && s.action == "screenshot") return true;
  return false;
}

void FrameScript::beforeFrame(World& world) {
  shots_.clear();
  quit_ = false;
  const long long coming = world.time().frameCount + 1;
  // A load takes effect at the end of a frame, so the active scene now is the coming frame's.
  const std::string& scene = world.activeScene().name;
  if (scene != scene_) {
    scene_ = scene;
    // Only the first entry into a scene is kept, so coming back to it does not restart its count.
    entered_.try_emplace(scene, coming);
  }
  // Lifting the finger before the steps run makes a tap last from one call to the next.
  if (release_) {
    world.input().pointerUp(*release_);
    release_.reset();
  }
  for (Step& s : steps_) {
    if (s.done) continue;
    long long due = s.frame;
    if (!s.scene.empty()) {
      auto it = entered_.find(s.scene);
      if (it == entered_.end()) continue;
      // A scene first active for frame 100 makes its step at 30 due at frame 130, and a step at 0
      // due on the entry frame itself.
      due += it->second;
    }
    if (due != coming) continue;
    // Marked before the action is tried, so a tap that finds no target is logged once and not
    // repeated.
    s.done = true;
    if (s.action == "screenshot") {
      shots_.push_back(s.argument);
    } else if (s.action == "quit") {
      quit_ = true;
    } else if (s.action == "tap") {
      GameObject* o = world.find(s.argument.c_str());
      RectTransform* rect = o && o->activeInHierarchy() ? o->getComponent<RectTransform>() : nullptr;
      if (!rect) {
        Log::error("Script line " + std::to_string(s.line) + ": nothing named \"" + s.argument +
                   "\" on screen to tap at frame " + std::to_string(coming));
        continue;
      }
      const glm::vec2 at = screenCentre(*rect);
      world.input().pointerDown(at);
      release_ = at;
    }
  }
}

}  // namespace sh
