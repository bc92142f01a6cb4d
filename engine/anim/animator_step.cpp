/*
 * Steps an animator through its layers: advance moves every layer forward in time, has each write
 * its pose, and only then hands the collected clip events to the receiver. stepLayer moves the
 * playing state and, during a fade, the next one, then looks for a transition to take. Parameters
 * are shared by the layers, which run in index order, so a trigger consumed by layer 0 is already
 * off when layer 1 tests it. Events are kept as pointers to their names until every layer is done.
 */
#include <cmath>

#include "engine/anim/animator.h"

namespace sh {

void Animator::advance(float seconds) {
  if (!controller_) return;
  // Taken out while in use, so that a receiver that steps this animator again gets a list of its own.
  EventList events;
  events.swap(eventScratch_.value);
  events.clear();
  for (int l = 0; l < layerCount(); ++l) {
    stepLayer(l, seconds, events);
    writePose(l);
  }
  if (!events.empty() && receiver_.value) {
    // Held, so that a receiver may replace itself or this animator's controller while it runs.
    const std::shared_ptr<const EventReceiver> receiver = receiver_.value;
    // The collected events are pointers to names inside the controller's clips, so the controller
    // has to outlive the loop.
    const std::shared_ptr<const AnimatorController> clips = controller_;
    for (const std::string* e : events) (*receiver)(*e);
  }
  events.clear();
  // The larger buffer is kept for the next step; a nested advance may have left one of its own
  // here.
  if (eventScratch_.value.capacity() < events.capacity()) eventScratch_.value.swap(events);
}

void Animator::stepLayer(int layer, double seconds, EventList& events) {
  LayerPlayback& p = layers_[static_cast<size_t>(layer)];
  const AnimatorLayer& def = controller_->layer(layer);
  // A layer with no state yet starts in its default one; hold then skips the time step below, so
  // the first pose is the state's beginning and not one step into it.
  if (p.current.state < 0) {
    int first = def.defaultStateIndex();
    if (first < 0) return;
    enter(p.current, first, 0.0);
    p.hold = true;
  }
  auto normalized = [&](const Playhead& h) { return h.time / stateOf(layer, h)->length(); };
  double before = normalized(p.current);
  if (!p.hold) {
    p.current.time += seconds * rateOf(layer, p.current);
    if (p.next.state >= 0) {
      p.next.time += seconds * rateOf(layer, p.next);
      // The fade runs on the absolute speed, so it also completes when the animator plays
      // backwards.
      p.fadeElapsed += static_cast<float>(seconds * std::abs(speed));
    }
  }
  p.hold = false;
  collectEvents(layer, p.current, events);
  if (p.next.state >= 0) {
    collectEvents(layer, p.next, events);
    // Transitions are not even looked for during a fade, so this step leaves a trigger set
    // meanwhile untouched.
    if (p.fadeElapsed < p.fadeDuration) return;  // a running transition is not interrupted
    p.current = p.next;
    p.next = {};
    // The old value belonged to the state that was left. Taking it again from the new one makes
    // before equal to now, so no exit point counts as crossed in this step.
    before = normalized(p.current);
  }

  const AnimatorTransition* t = pickTransition(layer, before);
  if (!t) return;
  consumeTriggers(*t);
  // Cannot be negative here: pickTransition skips transitions whose destination is not in the
  // layer.
  int destination = def.stateIndex(t->destination);
  if (t->duration > 0.0f) {
    enter(p.next, destination, 0.0);
    p.fadeElapsed = 0.0f;
    p.fadeDuration = t->duration;
    // The state entered was not part of the collection above, so it is collected now, and events
    // at its entry time need not wait for the next step.
    collectEvents(layer, p.next, events);
  } else {
    enter(p.current, destination, 0.0);
    collectEvents(layer, p.current, events);
  }
}

// Any-state transitions are tried before the state's own, and within each list the first that
// fires wins, so list order is priority. Nothing is changed here; triggers are consumed by the
// caller once a transition is chosen.
const AnimatorTransition* Animator::pickTransition(int layer, double before) const {
  const AnimatorLayer& def = controller_->layer(layer);
  const Playhead& current = layers_[static_cast<size_t>(layer)].current;
  const AnimatorState& state = def.states[static_cast<size_t>(current.state)];
  double now = current.time / state.length();
  auto exitReached = [&](const AnimatorTransition& t) {
    if (!t.hasExitTime) return true;
    double e = t.exitTime;
    if (!state.loop || e >= 1.0) return now >= e;
    // A looping state offers the exit once per pass, from that point of the pass to its end.
    return now - std::floor(now) >= e || std::floor(before - e) < std::floor(now - e);
  };
  auto fires = [&](const AnimatorTransition& t, bool fromAny) {
    int destination = def.stateIndex(t.destination);
    if (destination < 0) return false;
    if (fromAny && !t.canTransitionToSelf && destination == current.state) return false;
    return exitReached(t) && conditionsHold(t);
  };
  for (const AnimatorTransition& t : def.anyStateTransitions)
    if (fires(t, true)) return &t;
  for (const AnimatorTransition& t : state.transitions)
    if (fires(t, false)) return &t;
  return nullptr;
}

// All conditions must hold, so an empty list passes. An unknown parameter, or a mode that does not
// fit the parameter's type, fails the whole transition.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    int i = controller_->parameterIndex(c.parameter);
    if (i < 0) return false;
    const ParamValue& v = params_[static_cast<size_t>(i)];
    bool ok = false;
    switch (controller_->parameters()[static_cast<size_t>(i)].type) {
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger:
        ok = (c.mode == ConditionMode::If && v.b) || (c.mode == ConditionMode::IfNot && !v.b);
        break;
      case AnimatorParameterType::Int: {
        // Rounded to the nearest integer, halves away from zero: a threshold of 2.5 becomes 3, so
        // Greater needs at least 4.
        int threshold = static_cast<int>(std::lround(c.threshold));
        ok = (c.mode == ConditionMode::Greater && v.i > threshold) ||
             (c.mode == ConditionMode::Less && v.i < threshold) ||
             (c.mode == ConditionMode::Equals && v.i == threshold) ||
             (c.mode == ConditionMode::NotEqual && v.i != threshold);
        break;
      }
      case AnimatorParameterType::Float:
        ok = (c.mode == ConditionMode::Greater && v.f > c.threshold) ||
             (c.mode == ConditionMode::Less && v.f < c.threshold) ||
             (c.mode == ConditionMode::Equals && v.f == c.threshold) ||
             (c.mode == ConditionMode::NotEqual && v.f != c.threshold);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::consumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    int i = controller_->parameterIndex(c.parameter);
    if (i >= 0 && controller_->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
      params_[static_cast<size_t>(i)].b = false;
  }
}

void Animator::collectEvents(int layer, Playhead& p, EventList& out) const {
  double from = p.eventMark;
  double to = p.time;
  bool atMark = p.eventAtMark;
  // The mark moves before the early return, so time that yields no events, such as a backward
  // step, is not looked at again later.
  p.eventMark = p.time;
  p.eventAtMark = false;
  const AnimatorState* s = stateOf(layer, p);
  if (!s || !s->clip || s->clip->events().empty() || to < from) return;
  // The range excludes its start and includes its end, so an event on the border of two steps
  // fires once. The start itself counts only when eventAtMark was set.
  auto due = [&](double t) { return (t > from || (atMark && t == from)) && t <= to; };
  if (!s->loop) {
    for (const AnimationEvent& e : s->clip->events())
      if (due(e.time)) out.push_back(&e.name);
    return;
  }
  double length = s->length();
  double first = std::floor(from / length);
  double last = std::floor(to / length);
  first = std::max(first, last - 3.0);  // a huge step does not replay every pass it skipped
  // Event times are shifted by whole passes. With length 2, a step from 1.5 to 4.5 covers passes 0
  // to 2, and an event at 1.0 is tried at 1.0, 3.0 and 5.0; only 3.0 is due.
  for (double pass = first; pass <= last; pass += 1.0)
    for (const AnimationEvent& e : s->clip->events())
      if (due(pass * length + e.time)) out.push_back(&e.name);
}

}  // namespace sh
