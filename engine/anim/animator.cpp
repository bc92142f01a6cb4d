/*
 * Holds the parameter values, the playheads and the state queries of one animator over a shared
 * controller. Setters and getters resolve a name or id to an index through lookup, then pass
 * through accepts, which checks the kind before params_ is touched. params_ and layers_ run
 * parallel to the controller's parameters and layers, so both are rebuilt when the controller is
 * replaced. Playing a state by hand moves a layer's current playhead and ends its transition.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace sh {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  params_.clear();
  layers_.clear();
  reported_.clear();
  if (controller_) {
    // The order must match the controller's parameters, because params_ is later indexed with the
    // controller's answer to a lookup.
    for (const AnimatorParameter& p : controller_->parameters())
      params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // New playheads start at state -1, for which stateOf gives null, so no state is reported until
    // one is entered.
    layers_.resize(static_cast<size_t>(controller_->layerCount()));
  }
  buildRig();
}

// ---- parameters ----

void Animator::reportMissing(const std::string& what, int id) const {
  // One list serves unknown parameters and wrong kinds alike, and an unknown name enters it as its
  // hash. A bad call repeated every frame thus logs once until the next setController.
  if (std::find(reported_.begin(), reported_.end(), id) != reported_.end()) return;
  reported_.push_back(id);
  Log::error("Animator of \"" + (controller_ ? controller_->name : std::string()) + "\": " + what);
}

int Animator::lookup(std::string_view name) const {
  int i = controller_ ? controller_->parameterIndex(name) : -1;
  if (i < 0) reportMissing("no parameter \"" + std::string(name) + "\"", animHash(name));
  return i;
}

int Animator::lookup(int id) const {
  int i = controller_ ? controller_->parameterIndex(id) : -1;
  if (i < 0) reportMissing("no parameter with id " + std::to_string(id), id);
  return i;
}

bool Animator::accepts(int index, AnimatorParameterType a, AnimatorParameterType b) const {
  // lookup has already reported a negative index. It also gives one when there is no controller,
  // so controller_ is not dereferenced while null.
  if (index < 0) return false;
  const AnimatorParameter& p = controller_->parameters()[static_cast<size_t>(index)];
  if (p.type == a || p.type == b) return true;
  reportMissing("parameter \"" + p.name + "\" is of another kind", p.id);
  return false;
}

void Animator::setFlag(int index, bool value, bool trigger) {
  auto type = trigger ? AnimatorParameterType::Trigger : AnimatorParameterType::Bool;
  if (accepts(index, type, type)) params_[static_cast<size_t>(index)].b = value;
}

bool Animator::getFlag(int index) const {
  return accepts(index, AnimatorParameterType::Bool, AnimatorParameterType::Trigger) &&
         params_[static_cast<size_t>(index)].b;
}

void Animator::setInt(int index, int value) {
  if (accepts(index, AnimatorParameterType::Int, AnimatorParameterType::Int))
    params_[static_cast<size_t>(index)].i = value;
}

int Animator::getInt(int index) const {
  return accepts(index, AnimatorParameterType::Int, AnimatorParameterType::Int)
             ? params_[static_cast<size_t>(index)].i
             : 0;
}

void Animator::setReal(int index, float value) {
  if (accepts(index, AnimatorParameterType::Float, AnimatorParameterType::Float))
    params_[static_cast<size_t>(index)].f = value;
}

float Animator::getReal(int index) const {
  return accepts(index, AnimatorParameterType::Float, AnimatorParameterType::Float)
             ? params_[static_cast<size_t>(index)].f
             : 0.0f;
}

// ---- states ----

const AnimatorState* Animator::stateOf(int layer, const Playhead& p) const {
  if (!controller_ || p.state < 0 || layer < 0 || layer >= layerCount()) return nullptr;
  const AnimatorLayer& l = controller_->layer(layer);
  return p.state < static_cast<int>(l.states.size()) ? &l.states[static_cast<size_t>(p.state)] : nullptr;
}

AnimatorStateInfo Animator::infoOf(int layer, const Playhead& p) const {
  AnimatorStateInfo info;
  const AnimatorState* s = stateOf(layer, p);
  if (!s) return info;
  info.name = s->name;
  info.hash = s->hash;
  info.length = s->length();
  // length() is above zero even for a state without a clip, so the division holds. Being 3 s into
  // a 2 s state reads as 1.5.
  info.normalizedTime = static_cast<float>(p.time / info.length);
  info.speed = s->speed;
  info.loop = s->loop;
  return info;
}

// Multiplies the animator's speed, the state's speed and, if there is one, the speed parameter: 2
// * 0.5 * 3 gives 3. A parameter id the controller does not know leaves that factor out.
double Animator::rateOf(int layer, const Playhead& p) const {
  const AnimatorState* s = stateOf(layer, p);
  if (!s) return 0.0;
  double rate = static_cast<double>(speed) * s->speed;
  if (s->speedParameter) {
    int i = controller_->parameterIndex(*s->speedParameter);
    if (i >= 0) rate *= params_[static_cast<size_t>(i)].f;
  }
  return rate;
}

// Time and event mark have to move together, since a mark left from the former state would be
// measured on another state's time.
void Animator::enter(Playhead& p, int state, double time) const {
  p.state = state;
  p.time = time;
  p.eventMark = time;
  p.eventAtMark = true;
}

AnimatorStateInfo Animator::currentState(int layer) const {
  return layer >= 0 && layer < layerCount() ? infoOf(layer, layers_[static_cast<size_t>(layer)].current)
                                            : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::nextState(int layer) const {
  return layer >= 0 && layer < layerCount() ? infoOf(layer, layers_[static_cast<size_t>(layer)].next)
                                            : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next.state >= 0;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  if (!playHash(animHash(state), layer, normalizedTime))
    reportPlayFailure("\"" + std::string(state) + "\"", layer);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
  if (!playHash(stateHash, layer, normalizedTime))
    reportPlayFailure("with hash " + std::to_string(stateHash), layer);
}

void Animator::reportPlayFailure(const std::string& state, int layer) const {
  Log::error("Animator of \"" + (controller_ ? controller_->name : std::string()) + "\": no state " + state +
             (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
}

bool Animator::playHash(int stateHash, int layer, float normalizedTime) {
  // With layer -1 the search stops at the first layer that knows the hash, so lower indices win.
  for (int l = 0; l < layerCount(); ++l) {
    if (layer >= 0 && l != layer) continue;
    int index = controller_->layer(l).stateIndex(stateHash);
    if (index < 0) continue;
    // kDefaultTime is minus infinity and becomes 0 here, as does NaN. A value of 0.5 in a 2 s
    // state becomes 1 s.
    float n = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    LayerPlayback& p = layers_[static_cast<size_t>(l)];
    enter(p.current, index,
          static_cast<double>(n) * controller_->layer(l).states[static_cast<size_t>(index)].length());
    p.next = {};
    // Without this the next step would move on from the requested time before showing it.
    p.hold = true;
    return true;
  }
  return false;
}

}  // namespace sh
