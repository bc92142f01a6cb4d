/*
 * Builds the shared state machine that animators play, from chained setters on transitions and add
 * functions on states, layers and the controller. Transitions refer to destinations and parameters
 * by hash, so they may be written before those exist, and problems() finds the references that do
 * not resolve. The add functions return references for further set-up, which hold because the
 * containers are deques. The bone rig is derived on demand and dropped when a layer is added or
 * handed out for change.
 */
#include "engine/anim/animator_controller.h"

namespace sh {

// ---- transitions ----

AnimatorTransition& AnimatorTransition::ifTrigger(std::string_view parameter) {
  conditions.push_back({ConditionMode::If, animHash(parameter), 0.0f});
  return *this;
}

AnimatorTransition& AnimatorTransition::ifBool(std::string_view parameter, bool value) {
  conditions.push_back({value ? ConditionMode::If : ConditionMode::IfNot, animHash(parameter), 0.0f});
  return *this;
}

// The threshold is a float for int parameters too; whole numbers up to 16777216 keep their exact
// value.
AnimatorTransition& AnimatorTransition::ifInt(std::string_view parameter, ConditionMode mode, int value) {
  conditions.push_back({mode, animHash(parameter), static_cast<float>(value)});
  return *this;
}

AnimatorTransition& AnimatorTransition::ifFloat(std::string_view parameter, ConditionMode mode, float value) {
  conditions.push_back({mode, animHash(parameter), value});
  return *this;
}

AnimatorTransition& AnimatorTransition::withExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::withDuration(float seconds) {
  duration = seconds;
  return *this;
}

AnimatorTransition& AnimatorTransition::toSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

// ---- states and layers ----

float AnimatorState::length() const {
  float l = clip ? clip->length() : 0.0f;
  // The fallback keeps the result above zero, which Animator::infoOf relies on when it divides by
  // it.
  return l > 0.0f ? l : 1.0f;
}

AnimatorTransition& AnimatorState::addTransition(std::string_view destination) {
  transitions.push_back({});
  transitions.back().destination = animHash(destination);
  return transitions.back();
}

AnimatorState& AnimatorLayer::addState(std::string_view stateName, std::shared_ptr<const AnimationClip> clip,
                                       float speed) {
  AnimatorState s;
  s.name = std::string(stateName);
  s.hash = animHash(stateName);
  // Has to be read before the move below, which leaves clip empty.
  s.loop = clip && clip->loop;
  s.clip = std::move(clip);
  s.speed = speed;
  states.push_back(std::move(s));
  return states.back();
}

AnimatorTransition& AnimatorLayer::addAnyStateTransition(std::string_view destination) {
  anyStateTransitions.push_back({});
  anyStateTransitions.back().destination = animHash(destination);
  return anyStateTransitions.back();
}

// The first match wins, so a second state added under the same name is not reached through its
// hash.
int AnimatorLayer::stateIndex(int hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].hash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorLayer::defaultStateIndex() const {
  if (states.empty()) return -1;
  // A defaultState of 0 means none was chosen. A hash that matches no state also falls back to the
  // first one, and problems() reports that case.
  int i = defaultState ? stateIndex(defaultState) : 0;
  return i >= 0 ? i : 0;
}

// ---- controller ----

AnimatorController::AnimatorController(std::string name) : name(std::move(name)) {
  layers_.push_back({});
  layers_.back().name = "Base Layer";
}

// Adding a name again resets the existing entry in place, so its index stays and references taken
// earlier see the new definition. A float at index 2 added again as an int stays at index 2, with
// its float default back at 0.
AnimatorParameter& AnimatorController::add(std::string_view paramName, AnimatorParameterType type) {
  int i = parameterIndex(paramName);
  if (i < 0) {
    parameters_.push_back({});
    i = static_cast<int>(parameters_.size()) - 1;
  }
  AnimatorParameter& p = parameters_[static_cast<size_t>(i)];
  p = AnimatorParameter{};
  p.name = std::string(paramName);
  p.id = animHash(paramName);
  p.type = type;
  return p;
}

AnimatorParameter& AnimatorController::addFloat(std::string_view paramName, float defaultValue) {
  AnimatorParameter& p = add(paramName, AnimatorParameterType::Float);
  p.defaultFloat = defaultValue;
  return p;
}

AnimatorParameter& AnimatorController::addInt(std::string_view paramName, int defaultValue) {
  AnimatorParameter& p = add(paramName, AnimatorParameterType::Int);
  p.defaultInt = defaultValue;
  return p;
}

AnimatorParameter& AnimatorController::addBool(std::string_view paramName, bool defaultValue) {
  AnimatorParameter& p = add(paramName, AnimatorParameterType::Bool);
  p.defaultBool = defaultValue;
  return p;
}

AnimatorParameter& AnimatorController::addTrigger(std::string_view paramName) {
  return add(paramName, AnimatorParameterType::Trigger);
}

int AnimatorController::parameterIndex(int id) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].id == id) return static_cast<int>(i);
  return -1;
}

int AnimatorController::parameterIndex(std::string_view paramName) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == paramName) return static_cast<int>(i);
  return -1;
}

AnimatorLayer& AnimatorController::addLayer(std::string_view layerName) {
  // A rig cached before this has no entry for the new layer, so it must be built again.
  rig_.reset();
  layers_.push_back({});
  layers_.back().name = std::string(layerName);
  return layers_.back();
}

const std::shared_ptr<const AnimatorRig>& AnimatorController::rig() const {
  // The method is const, so build reaches the const layer(), which leaves rig_ alone. An animator
  // that copied an earlier pointer keeps that rig alive after a reset.
  if (!rig_) rig_ = std::make_shared<const AnimatorRig>(AnimatorRig::build(*this));
  return rig_;
}

std::vector<std::string> AnimatorController::problems() const {
  std::vector<std::string> out;
  // Messages start like "Base Layer: Idle -> Run", with "?" for a destination that is not on the
  // same layer.
  auto check = [&](const AnimatorLayer& layer, const std::string& from, const AnimatorTransition& t) {
    std::string where = layer.name + ": " + from + " -> ";
    int dest = layer.stateIndex(t.destination);
    where += dest >= 0 ? layer.states[static_cast<size_t>(dest)].name : std::string("?");
    if (dest < 0) out.push_back(where + ": unknown destination state");
    if (t.conditions.empty() && !t.hasExitTime) out.push_back(where + ": neither conditions nor exit time");
    for (const AnimatorCondition& c : t.conditions) {
      int p = parameterIndex(c.parameter);
      if (p < 0) {
        out.push_back(where + ": condition on an unknown parameter");
        continue;
      }
      const AnimatorParameter& param = parameters_[static_cast<size_t>(p)];
      bool flag = param.type == AnimatorParameterType::Bool || param.type == AnimatorParameterType::Trigger;
      bool flagMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
      // Bools and triggers need If or IfNot, numbers need a comparison. Greater on a bool is
      // reported because flag is true and flagMode false; a trigger accepts only If.
      if (flag != flagMode ||
          (param.type == AnimatorParameterType::Trigger && c.mode == ConditionMode::IfNot))
        out.push_back(where + ": condition does not suit parameter \"" + param.name + "\"");
    }
  };
  for (const AnimatorLayer& layer : layers_) {
    if (layer.defaultState && layer.stateIndex(layer.defaultState) < 0)
      out.push_back(layer.name + ": unknown default state");
    for (const AnimatorTransition& t : layer.anyStateTransitions) check(layer, "Any State", t);
    for (const AnimatorState& s : layer.states)
      for (const AnimatorTransition& t : s.transitions) check(layer, s.name, t);
  }
  return out;
}

}  // namespace sh
