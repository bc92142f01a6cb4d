/*
 * Keeps a list of entries, one per tween, and advances them in animate(): wait out the delay, read
 * the start value, write eased values, then write the target and call back. Finished and cancelled
 * entries are only marked done, and the end of animate() is the one place that erases them. The
 * functions in the tween namespace find the system through the object's world and pass the call
 * on.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sh {

TweenSystem* TweenSystem::current() {
  World* w = World::currentOrNull();
  return w ? w->system<TweenSystem>() : nullptr;
}

Tween TweenSystem::add(Kind kind, GameObject& object, const glm::vec3& target, float seconds) {
  // This may reallocate the list, so pointers from find() and references to entries do not survive
  // an add.
  Entry& e = tweens_.emplace_back();
  e.id = nextId_++;
  e.kind = kind;
  e.object = Ref<GameObject>(object);
  e.to = target;
  // A negative time counts as 0, which jumps to the target on the first step after the delay.
  e.duration = std::max(seconds, 0.0f);
  return Tween(this, tweens_.back().id);
}

Tween TweenSystem::move(GameObject& object, const glm::vec3& target, float seconds) {
  return add(Kind::Move, object, target, seconds);
}

Tween TweenSystem::moveLocal(GameObject& object, const glm::vec3& target, float seconds) {
  return add(Kind::MoveLocal, object, target, seconds);
}

Tween TweenSystem::scale(GameObject& object, const glm::vec3& target, float seconds) {
  return add(Kind::Scale, object, target, seconds);
}

// Ids count up from 1 and are not reused, so an old handle cannot reach a newer tween. An entry
// that is done or has lost its object counts as missing even while it is still in the list.
TweenSystem::Entry* TweenSystem::find(unsigned long long id) {
  for (Entry& e : tweens_)
    if (e.id == id) return e.done || !e.object ? nullptr : &e;
  return nullptr;
}

void TweenSystem::cancel(GameObject& object) {
  // Marking instead of erasing keeps the indices in animate() valid when a completion callback
  // cancels tweens.
  for (Entry& e : tweens_)
    if (e.object.get() == &object) e.done = true;
}

bool TweenSystem::isTweening(const GameObject& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Entry& e) { return !e.done && e.object.get() == &object; });
}

int TweenSystem::count() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const Entry& e) { return !e.done && e.object; }));
}

glm::vec3 TweenSystem::read(const Entry& e, GameObject& g) {
  switch (e.kind) {
    case Kind::Move:
      return g.transform().position();
    case Kind::MoveLocal:
      return g.transform().localPosition;
    case Kind::Scale:
      return g.transform().localScale;
  }
  return {};
}

void TweenSystem::write(const Entry& e, GameObject& g, const glm::vec3& value) {
  switch (e.kind) {
    case Kind::Move:
      g.transform().setPosition(value);
      break;
    case Kind::MoveLocal:
      g.transform().localPosition = value;
      break;
    case Kind::Scale:
      g.transform().localScale = value;
      break;
  }
}

void TweenSystem::animate(float dt) {
  World* world = World::currentOrNull();
  const float unscaled = world ? world->time().unscaledDeltaTime : dt;
  // Callbacks may add tweens (they start next frame) or cancel some; entries are only marked here
  // and removed at the end, and are addressed by index since the vector may grow.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = tweens_[i];
    if (e.done) continue;
    GameObject* g = e.object.get();
    if (!g || g->destroyRequested()) {
      e.done = true;
      continue;
    }
    float step = e.ignoreTimeScale ? unscaled : dt;
    // The part of the step left over after the delay goes into the motion: a delay of 0.1 with a
    // step of 0.25 leaves 0.15, so timing does not depend on the frame rate.
    if (e.delay > 0.0f) {
      e.delay -= step;
      if (e.delay > 0.0f) continue;
      step = -e.delay;
      e.delay = 0.0f;
    }
    // Read only now, so a delayed tween starts from wherever the object has got to in the
    // meantime.
    if (!e.started) {
      e.from = read(e, *g);
      e.started = true;
    }
    e.elapsed += step;
    // With a duration of 2 and 0.5 elapsed, t is 0.25; InQuad makes that 0.0625, so a move from 0
    // to 8 stands at 0.5.
    float t = e.duration > 0.0f ? e.elapsed / e.duration : 1.0f;
    if (t < 1.0f) {
      write(e, *g, e.from + (e.to - e.from) * easeValue(e.ease, t));
      continue;
    }
    // Writes the target itself, so that no rounding or overshoot in time remains.
    write(e, *g, e.to);
    e.done = true;
    // Must stay the last use of e: the callback may add a tween, and the growing list would leave
    // e dangling. The function is moved out first so that it does not live in an entry that moves
    // while it runs.
    if (auto onComplete = std::move(e.onComplete)) onComplete();
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Entry& e) { return e.done; }),
                tweens_.end());
}

namespace tween {
namespace {
TweenSystem* systemOf(const GameObject& object) {
  TweenSystem* s = object.world().system<TweenSystem>();
  if (!s) Log::error("No tween system: \"" + object.name + "\" does not move");
  return s;
}
}  // namespace

Tween move(GameObject& object, const glm::vec3& target, float seconds) {
  TweenSystem* s = systemOf(object);
  // The empty handle lets chained setters run without effect.
  return s ? s->move(object, target, seconds) : Tween();
}

Tween moveLocal(GameObject& object, const glm::vec3& target, float seconds) {
  TweenSystem* s = systemOf(object);
  return s ? s->moveLocal(object, target, seconds) : Tween();
}

Tween scale(GameObject& object, const glm::vec3& target, float seconds) {
  TweenSystem* s = systemOf(object);
  return s ? s->scale(object, target, seconds) : Tween();
}

void cancel(GameObject& object) {
  if (TweenSystem* s = object.world().system<TweenSystem>()) s->cancel(object);
}

bool isTweening(const GameObject& object) {
  TweenSystem* s = object.world().system<TweenSystem>();
  return s && s->isTweening(object);
}
}  // namespace tween

}  // namespace sh
