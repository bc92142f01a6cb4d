#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_hash.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_rig.h"

namespace sh {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  /// animHash(name) unless content gives the parameter an id of its own.
  int id = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If: a trigger is set or a bool is true; IfNot: a bool is false. The others compare an int or a
// float parameter with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  int parameter = 0;  // parameter id
  float threshold = 0.0f;
};

// A move to another state. It fires when all its conditions hold and, with an exit time, once the
// source state has played that far (normalised); the triggers it tests are used up when it fires.
struct AnimatorTransition {
  int destination = 0;  // state hash
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.0f;
  /// Cross-fade in seconds; 0 switches at once.
  float duration = 0.0f;
  /// Only for transitions from any state: whether the current state may restart itself.
  bool canTransitionToSelf = true;

  AnimatorTransition& ifTrigger(std::string_view parameter);
  AnimatorTransition& ifBool(std::string_view parameter, bool value);
  AnimatorTransition& ifInt(std::string_view parameter, ConditionMode mode, int value);
  AnimatorTransition& ifFloat(std::string_view parameter, ConditionMode mode, float value);
  AnimatorTransition& withExitTime(float normalizedTime);
  AnimatorTransition& withDuration(float seconds);
  AnimatorTransition& toSelf(bool allowed);
};

struct AnimatorState {
  std::string name;
  int hash = 0;
  std::shared_ptr<const AnimationClip> clip;  // none: the state holds the rest pose
  float speed = 1.0f;
  bool loop = false;  // taken from the clip when the state is added
  /// A float parameter (id) that multiplies the speed.
  std::optional<int> speedParameter;
  std::deque<AnimatorTransition> transitions;

  /// Seconds of one pass: the clip's length, or 1 for a state without a clip or a zero-length one.
  float length() const;
  AnimatorTransition& addTransition(std::string_view destination);
};

struct AnimatorLayer {
  std::string name;
  std::deque<AnimatorState> states;
  std::deque<AnimatorTransition> anyStateTransitions;
  /// Hash of the state entered first; 0: the first state added.
  int defaultState = 0;

  AnimatorState& addState(std::string_view name, std::shared_ptr<const AnimationClip> clip = nullptr,
                          float speed = 1.0f);
  AnimatorTransition& addAnyStateTransition(std::string_view destination);
  void setDefaultState(std::string_view name) { defaultState = animHash(name); }
  /// Index into states, or -1.
  int stateIndex(int hash) const;
  int defaultStateIndex() const;
};

// The shared state machine asset: parameters and layers of states. Animators keep their own
// parameter values and playback; build the controller completely before handing it to them.
// References returned by the add functions stay valid while more are added.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {});

  std::string name;

  AnimatorParameter& addFloat(std::string_view name, float defaultValue = 0.0f);
  AnimatorParameter& addInt(std::string_view name, int defaultValue = 0);
  AnimatorParameter& addBool(std::string_view name, bool defaultValue = false);
  AnimatorParameter& addTrigger(std::string_view name);
  const std::deque<AnimatorParameter>& parameters() const { return parameters_; }
  /// Index into parameters(), or -1.
  int parameterIndex(int id) const;
  int parameterIndex(std::string_view name) const;

  /// Layer 0 exists from the start.
  AnimatorLayer& layer(int index = 0) {
    rig_.reset();  // the layer may be changed through the reference
    return layers_[static_cast<size_t>(index)];
  }
  const AnimatorLayer& layer(int index = 0) const { return layers_[static_cast<size_t>(index)]; }
  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorLayer& addLayer(std::string_view name);

  /// Content mistakes that would otherwise fail silently: conditions on unknown parameters or of the
  /// wrong kind, transitions to unknown states, transitions that can never wait. Empty when sound.
  std::vector<std::string> problems() const;

  /// The bones the clips animate, worked out on first use and shared by every animator.
  const std::shared_ptr<const AnimatorRig>& rig() const;

 private:
  AnimatorParameter& add(std::string_view name, AnimatorParameterType type);

  std::deque<AnimatorParameter> parameters_;
  std::deque<AnimatorLayer> layers_;
  mutable std::shared_ptr<const AnimatorRig> rig_;
};

}  // namespace sh
