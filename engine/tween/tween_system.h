#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/tween/tween.h"

namespace sh {

// Moves and scales objects over a time, in the animate phase of the frame. Game time by default,
// so a time scale of 0 holds every tween. A tween whose object is destroyed ends without its
// completion callback. Create one per world and register it with addSystem.
class TweenSystem : public System {
 public:
  /// The current world's tween system, or null when none is registered.
  static TweenSystem* current();

  /// World position.
  Tween move(GameObject& object, const glm::vec3& target, float seconds);
  Tween moveLocal(GameObject& object, const glm::vec3& target, float seconds);
  /// Local scale.
  Tween scale(GameObject& object, const glm::vec3& target, float seconds);

  /// Stops every tween of the object where it is, without completion callbacks.
  void cancel(GameObject& object);
  bool isTweening(const GameObject& object) const;
  /// Tweens running or waiting out their delay.
  int count() const;

  void animate(float dt) override;

 private:
  friend class Tween;
  enum class Kind { Move, MoveLocal, Scale };
  struct Entry {
    unsigned long long id = 0;
    Kind kind = Kind::Move;
    Ref<GameObject> object;
    glm::vec3 to{0.0f};
    float duration = 0.0f;
    glm::vec3 from{0.0f};
    float elapsed = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    bool started = false;
    bool done = false;
    std::function<void()> onComplete;
  };

  Tween add(Kind kind, GameObject& object, const glm::vec3& target, float seconds);
  Entry* find(unsigned long long id);
  static glm::vec3 read(const Entry& e, GameObject& g);
  static void write(const Entry& e, GameObject& g, const glm::vec3& value);

  std::vector<Entry> tweens_;
  unsigned long long nextId_ = 1;
};

// The same calls on the tween system of the object's world; without one they log an error and do
// nothing.
namespace tween {
Tween move(GameObject& object, const glm::vec3& target, float seconds);
Tween moveLocal(GameObject& object, const glm::vec3& target, float seconds);
Tween scale(GameObject& object, const glm::vec3& target, float seconds);
void cancel(GameObject& object);
bool isTweening(const GameObject& object);
}  // namespace tween

}  // namespace sh
