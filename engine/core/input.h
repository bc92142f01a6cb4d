#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace sh {

// The primary pointer (mouse and touch as one), in pixels from the bottom-left of the screen.
struct PointerState {
  glm::vec2 position{0.0f};
  bool held = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

// Keys the game listens to; Back is the phone's back key, Escape the desktop's.
enum class Key { Escape, Back, Count };

struct Screen {
  int width = 1280;
  int height = 720;
};

// Platform events queue here and take effect at the start of the next frame.
class Input {
 public:
  void pointerDown(glm::vec2 pos) { queue_.push_back({Event::Down, pos}); }
  void pointerMove(glm::vec2 pos) { queue_.push_back({Event::Move, pos}); }
  void pointerUp(glm::vec2 pos) { queue_.push_back({Event::Up, pos}); }
  /// A mouse wheel turn: notches, positive away from the player (up the page).
  void pointerScroll(float notches) { scrollQueue_ += notches; }
  void keyDown(Key key) { keyQueue_.push_back(key); }
  /// The key went down in this frame.
  bool keyPressed(Key key) const { return keys_[static_cast<size_t>(key)]; }

  const PointerState& pointer() const { return pointer_; }
  bool pointerPressed() const { return pointer_.pressedThisFrame; }
  bool pointerReleased() const { return pointer_.releasedThisFrame; }
  bool pointerHeld() const { return pointer_.held; }
  glm::vec2 pointerPosition() const { return pointer_.position; }
  /// Wheel notches turned since the last frame.
  float scrollDelta() const { return scroll_; }

  /// The UI took this frame's press: it landed on a widget. Only the UI system says so.
  void takePress() { pressTaken_ = pointer_.pressedThisFrame; }
  bool pressTakenByUi() const { return pressTaken_; }
  /// A press began this frame on the scene rather than on a widget: what taps on the game world read.
  bool pointerPressedOnScene() const { return pointer_.pressedThisFrame && !pressTaken_; }

  void applyQueued() {
    pointer_.pressedThisFrame = false;
    pointer_.releasedThisFrame = false;
    pressTaken_ = false;
    scroll_ = scrollQueue_;
    scrollQueue_ = 0.0f;
    for (const Event& e : queue_) {
      pointer_.position = e.pos;
      if (e.type == Event::Down) {
        pointer_.held = true;
        pointer_.pressedThisFrame = true;
      } else if (e.type == Event::Up) {
        pointer_.held = false;
        pointer_.releasedThisFrame = true;
      }
    }
    queue_.clear();
    keys_.fill(false);
    for (Key k : keyQueue_) keys_[static_cast<size_t>(k)] = true;
    keyQueue_.clear();
  }

 private:
  struct Event {
    enum Type { Down, Move, Up } type;
    glm::vec2 pos;
  };
  PointerState pointer_;
  std::vector<Event> queue_;
  bool pressTaken_ = false;
  float scroll_ = 0.0f;
  float scrollQueue_ = 0.0f;
  std::array<bool, static_cast<size_t>(Key::Count)> keys_{};
  std::vector<Key> keyQueue_;
};

}  // namespace sh
