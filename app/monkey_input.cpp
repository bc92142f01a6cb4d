/*
 * Turns random draws into pointer, key, screen, focus and background events. step() picks a pace,
 * brings back a lost focus or foreground when its time is up, then hands the frame to humanStep(),
 * which carries one gesture across frames, or to inhumanStep(), which throws a burst. Every choice
 * draws from the one generator passed in, so adding or reordering a draw changes all that follows
 * for a seed. release() is for the end, to undo what is still held or changed.
 */
#include "app/monkey_input.h"

#include <glm/common.hpp>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace sh {
namespace {

// Phones, tablets and desktop windows in both orientations, and windows dragged down to almost nothing.
constexpr glm::ivec2 kSizes[] = {{1280, 720}, {720, 1280}, {1920, 1080}, {1080, 1920}, {2560, 1440},
                                 {1024, 768}, {768, 1024}, {800, 600},   {2400, 1080}, {1080, 2400},
                                 {320, 240},  {240, 320},  {3000, 400},  {1, 1}};

}  // namespace

int MonkeyInput::roll(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

bool MonkeyInput::chance(float p) {
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) < p;
}

glm::vec2 MonkeyInput::anywhere(World& world) {
  // A little beyond the edges too: a finger can end a drag outside the window.
  const Screen& s = world.screen();
  // Braces fix the order of evaluation: x is drawn before y, so a seed keeps giving the same
  // points.
  return {std::uniform_real_distribution<float>(-20.0f, static_cast<float>(s.width) + 20.0f)(rng_),
          std::uniform_real_distribution<float>(-20.0f, static_cast<float>(s.height) + 20.0f)(rng_)};
}

glm::vec2 MonkeyInput::target(World& world) {
  if (chance(0.6f)) {
    std::vector<RectTransform*> widgets;
    for (Selectable* s : world.findObjectsOfType<Selectable>())
      if (s->isInteractable())
        if (RectTransform* rect = s->getComponent<RectTransform>()) widgets.push_back(rect);
    // With no widget to press, fall through to a random point; roll(0, -1) would be an invalid
    // range.
    if (!widgets.empty()) {
      const RectTransform& rect =
          *widgets[static_cast<size_t>(roll(0, static_cast<int>(widgets.size()) - 1))];
      // Up to 12 pixels off the centre each way, so a small widget can be missed.
      const glm::vec2 jitter{static_cast<float>(roll(-12, 12)), static_cast<float>(roll(-12, 12))};
      return screenCentre(rect) + jitter;
    }
  }
  return anywhere(world);
}

void MonkeyInput::resize(World& world) {
  Screen& s = world.screen();
  if (chance(0.5f)) {
    std::swap(s.width, s.height);  // an orientation flip
  } else {
    const glm::ivec2 size = kSizes[roll(0, static_cast<int>(std::size(kSizes)) - 1)];
    s.width = size.x;
    s.height = size.y;
  }
  ++events_;
}

void MonkeyInput::toggleFocus(World& world) {
  unfocused_ = !unfocused_;
  // Drawn on the way back too, but step() counts it down only while the focus is away.
  unfocusedFrames_ = roll(10, 240);
  world.queueFocus(!unfocused_);
  ++events_;
}

void MonkeyInput::toggleBackground(World& world) {
  background_ = !background_;
  backgroundFrames_ = roll(10, 240);
  world.queuePause(background_);
  ++events_;
}

void MonkeyInput::step(World& world) {
  // Taken before the first resize can happen, so release() can put this size back.
  if (!remembered_) {
    remembered_ = true;
    firstSize_ = {world.screen().width, world.screen().height};
  }
  // Starts at 0, so the first step picks a pace at once. Human stretches are chosen more often and
  // last longer: about 750 frames on average against 135, which makes roughly 93 frames in 100
  // human.
  if (--paceFrames_ <= 0) {
    pace_ = chance(0.7f) ? Pace::Human : Pace::Inhuman;
    paceFrames_ = pace_ == Pace::Human ? roll(300, 1200) : roll(30, 240);
  }
  // Focus and the foreground come back after a while, as a player returns to the game.
  if (unfocused_ && --unfocusedFrames_ <= 0) toggleFocus(world);
  if (background_ && --backgroundFrames_ <= 0) toggleBackground(world);
  if (pace_ == Pace::Human)
    humanStep(world);
  else
    inhumanStep(world);
}

void MonkeyInput::humanStep(World& world) {
  Input& in = world.input();
  if (gesture_ == Gesture::Tap) {
    if (--gestureFrames_ <= 0) {
      in.pointerUp(from_);
      held_ = false;
      gesture_ = Gesture::None;
      ++events_;
    }
    return;
  }
  if (gesture_ == Gesture::Drag) {
    // The count drops before the division, so a drag of 5 frames moves to 0.2, 0.4, 0.6, 0.8 and
    // then 1.0 of the way, and the pointer goes up exactly at to_.
    const float t = 1.0f - static_cast<float>(--gestureFrames_) / static_cast<float>(dragLength_);
    const glm::vec2 at = glm::mix(from_, to_, glm::clamp(t, 0.0f, 1.0f));
    in.pointerMove(at);
    ++events_;
    if (gestureFrames_ <= 0) {
      in.pointerUp(at);
      held_ = false;
      gesture_ = Gesture::None;
    }
    return;
  }
  // Counted only between gestures, since a tap or drag in progress returns above.
  if (--waitFrames_ > 0) return;
  waitFrames_ = roll(8, 45);
  // Out of 100: 50 taps, 22 drags, 8 Escape, 4 Back, 8 resizes, 4 focus changes and 4 background
  // changes. The last three return early because they count their own event.
  const int pick = roll(0, 99);
  if (pick < 50) {
    from_ = target(world);
    in.pointerDown(from_);
    held_ = true;
    gesture_ = Gesture::Tap;
    gestureFrames_ = roll(1, 8);
  } else if (pick < 72) {
    from_ = chance(0.5f) ? target(world) : anywhere(world);
    to_ = anywhere(world);
    in.pointerDown(from_);
    held_ = true;
    gesture_ = Gesture::Drag;
    dragLength_ = gestureFrames_ = roll(5, 40);
  } else if (pick < 80) {
    in.keyDown(Key::Escape);
  } else if (pick < 84) {
    in.keyDown(Key::Back);
  } else if (pick < 92) {
    resize(world);
    return;
  } else if (pick < 96) {
    toggleFocus(world);
    return;
  } else {
    toggleBackground(world);
    return;
  }
  ++events_;
}

void MonkeyInput::inhumanStep(World& world) {
  Input& in = world.input();
  // Drops a human gesture cut short by the change of pace. held_ is kept, so a pointer still down
  // is known to release().
  gesture_ = Gesture::None;
  for (int n = roll(1, 8); n > 0; --n) {
    switch (roll(0, 9)) {
      case 0:
      case 1:
        in.pointerDown(target(world));
        held_ = true;
        break;
      case 2:
      case 3:
        in.pointerUp(target(world));
        held_ = false;
        break;
      case 4:
      case 5:
        in.pointerMove(anywhere(world));
        break;
      case 6:
        in.keyDown(chance(0.5f) ? Key::Escape : Key::Back);
        break;
      case 7:
        resize(world);
        // Goes on to the next event of the burst, past the count below, as resize() has already
        // counted itself.
        continue;
      case 8:
        toggleFocus(world);
        continue;
      default:
        toggleBackground(world);
        continue;
    }
    ++events_;
  }
}

void MonkeyInput::release(World& world) {
  if (held_) world.input().pointerUp(from_);
  held_ = false;
  gesture_ = Gesture::None;
  // Toggling only when away makes this a return to the game, never a new loss.
  if (unfocused_) toggleFocus(world);
  if (background_) toggleBackground(world);
  // Without a step() firstSize_ is still 0 by 0 and must not reach the screen.
  if (remembered_) {
    world.screen().width = firstSize_.x;
    world.screen().height = firstSize_.y;
  }
}

}  // namespace sh
