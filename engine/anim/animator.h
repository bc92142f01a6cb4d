#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_hash.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace sh {

struct AnimatorStateInfo {
  std::string name;
  int hash = 0;  // 0: no state
  /// Passes played: keeps growing past 1 for a state that does not loop.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds
  float speed = 1.0f;
  bool loop = false;
  bool valid() const { return hash != 0; }
  bool isName(std::string_view n) const { return hash != 0 && name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an AnimatorController on the bones below its object: keeps the parameter values and the
// playback of each layer, and writes the sampled local transforms each frame (AnimationSystem).
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

  static int stringToHash(std::string_view name) { return animHash(name); }

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  /// Parameters take their defaults and every layer begins again in its default state.
  void setController(std::shared_ptr<const AnimatorController> controller);

  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  /// Plays long frames in short parts whose poses physics follows (see AnimationSystem): for a
  /// rig whose moving bones carry triggers that must not skip what they swing through.
  bool inParts = false;

  // Parameters, by name or by id. An unknown parameter or one of another kind is reported once to
  // the log and otherwise ignored; getters then give the type's zero.
  void setTrigger(std::string_view name) { setFlag(lookup(name), true, true); }
  void setTrigger(int id) { setFlag(lookup(id), true, true); }
  void resetTrigger(std::string_view name) { setFlag(lookup(name), false, true); }
  void resetTrigger(int id) { setFlag(lookup(id), false, true); }
  void setBool(std::string_view name, bool value) { setFlag(lookup(name), value, false); }
  void setBool(int id, bool value) { setFlag(lookup(id), value, false); }
  /// Also reads whether a trigger is set.
  bool getBool(std::string_view name) const { return getFlag(lookup(name)); }
  bool getBool(int id) const { return getFlag(lookup(id)); }
  void setInteger(std::string_view name, int value) { setInt(lookup(name), value); }
  void setInteger(int id, int value) { setInt(lookup(id), value); }
  int getInteger(std::string_view name) const { return getInt(lookup(name)); }
  int getInteger(int id) const { return getInt(lookup(id)); }
  void setFloat(std::string_view name, float value) { setReal(lookup(name), value); }
  void setFloat(int id, float value) { setReal(lookup(id), value); }
  float getFloat(std::string_view name) const { return getReal(lookup(name)); }
  float getFloat(int id) const { return getReal(lookup(id)); }

  static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();
  /// Switches to a state at once, ending any transition; layer -1 takes the first layer that has
  /// it. The next frame shows the pose at exactly `normalizedTime` (the default is the start).
  void play(std::string_view state, int layer = -1, float normalizedTime = kDefaultTime);
  void play(int stateHash, int layer = -1, float normalizedTime = kDefaultTime);

  AnimatorStateInfo currentState(int layer = 0) const;
  /// The destination while a transition runs.
  AnimatorStateInfo nextState(int layer = 0) const;
  bool isInTransition(int layer = 0) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

  /// Receives the names of clip events as the playback passes them. A clone does not inherit it.
  void setEventReceiver(std::function<void(const std::string&)> receiver) {
    receiver_.value = receiver ? std::make_shared<const EventReceiver>(std::move(receiver)) : nullptr;
  }

  /// Steps playback by `seconds` and writes the pose; the animation system calls this each frame.
  void advance(float seconds);
  /// Forgets the bones found so far; they are looked up by path again on the next step.
  void rebind();

 private:
  // Left behind when the component is cloned: a clone must find its own bones and receiver.
  template <class T>
  struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) {
      value = T{};
      return *this;
    }
  };
  struct ParamValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Playhead {
    int state = -1;   // index into the layer's states
    double time = 0;  // seconds into the state, not wrapped
    double eventMark = 0;
    bool eventAtMark = true;  // an event exactly at the mark is still due (just entered)
  };
  struct LayerPlayback {
    Playhead current;
    Playhead next;  // state -1 unless a transition runs
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
    bool hold = false;  // entered or played since the last step: show that time before moving on
  };
  // This animator's hold on one bone of the rig.
  struct Bone {
    NotCopied<Ref<GameObject>> object;
    BonePose rest;  // the pose found when first bound; channels a state does not animate go back to it
    bool restKnown = false;
  };

  int lookup(std::string_view name) const;
  int lookup(int id) const;
  void reportMissing(const std::string& what, int id) const;
  bool accepts(int index, AnimatorParameterType a, AnimatorParameterType b) const;
  void setFlag(int index, bool value, bool trigger);
  bool getFlag(int index) const;
  void setInt(int index, int value);
  int getInt(int index) const;
  void setReal(int index, float value);
  float getReal(int index) const;

  const AnimatorState* stateOf(int layer, const Playhead& p) const;
  AnimatorStateInfo infoOf(int layer, const Playhead& p) const;
  double rateOf(int layer, const Playhead& p) const;
  void enter(Playhead& p, int state, double time) const;
  bool playHash(int stateHash, int layer, float normalizedTime);
  void reportPlayFailure(const std::string& state, int layer) const;

  // animator_step.cpp
  using EventList = std::vector<const std::string*>;  // names in the controller's clips
  void stepLayer(int layer, double seconds, EventList& events);
  const AnimatorTransition* pickTransition(int layer, double previousNormalized) const;
  bool conditionsHold(const AnimatorTransition& t) const;
  void consumeTriggers(const AnimatorTransition& t);
  void collectEvents(int layer, Playhead& p, EventList& out) const;

  // animator_pose.cpp
  void buildRig();
  GameObject* boneObject(int bone);
  BonePose statePose(int layer, const Playhead& p, int layerBone, const BonePose& rest) const;
  void writePose(int layer);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParamValue> params_;
  std::vector<LayerPlayback> layers_;
  std::shared_ptr<const AnimatorRig> rig_;
  std::vector<Bone> bones_;  // by the rig's bone index
  using EventReceiver = std::function<void(const std::string&)>;
  // Shared, so that a call holds on to it cheaply even if it replaces itself.
  NotCopied<std::shared_ptr<const EventReceiver>> receiver_;
  NotCopied<EventList> eventScratch_;
  mutable std::vector<int> reported_;  // parameter ids already reported as missing
};

}  // namespace sh
