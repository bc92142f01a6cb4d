#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_list.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace sh {

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  bool valid() const { return buildIndex >= 0; }
};

enum class LoadSceneMode { Single };

using SceneBuilder = std::function<void(World&)>;

// Owns every object, the scenes and the frame loop. One World is current at a time; the game's
// code reaches it through World::current().
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* currentOrNull();

  // Objects.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// Copies the subtree and its components; handles into the subtree point at the copy.
  GameObject& instantiate(GameObject& original, GameObject* parent = nullptr);
  /// Deferred to the end of the frame; the children go with it.
  void destroy(GameObject& object);
  void destroy(Component& component);
  /// The object survives scene loads (it is moved to the root).
  void dontDestroyOnLoad(GameObject& object);

  GameObject* find(std::string_view name) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  /// The first `T` in scene order on an object that is active (or any, if asked) and not being destroyed.
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    const ComponentList& list = componentsOfType<T>();
    for (size_t i = 0; i < list.size(); ++i)
      if (Component* c = list[i]; c && findable(*c, includeInactive)) return c->as<T>();
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    findObjectsOfType(out, includeInactive);
    return out;
  }
  /// The same into `out`, reusing its storage.
  template <class T>
  void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    const ComponentList& list = componentsOfType<T>();
    for (size_t i = 0; i < list.size(); ++i)
      if (Component* c = list[i]; c && findable(*c, includeInactive)) out.push_back(c->as<T>());
  }
  /// Every `T` in the world in scene order, kept up to date as components come and go; slots may be
  /// null, and entries may be disabled, inactive or waiting to be destroyed.
  template <class T>
  const ComponentList& componentsOfType() const {
    return registry(componentTypeIndex<T>(),
                    [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Scenes.
  void registerScene(std::string name, SceneBuilder builder);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  /// Build index of a registered scene, or -1.
  int sceneIndex(std::string_view name) const;
  std::string sceneName(int index) const;
  /// Takes effect at the end of the frame. An unknown name or index is logged and ignored.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  const SceneInfo& activeScene() const { return active_; }
  bool loadPending() const { return pendingLoad_ >= 0; }
  using SceneLoadedHandler = std::function<void(const SceneInfo&, LoadSceneMode)>;
  int addSceneLoadedHandler(SceneLoadedHandler handler);
  void removeSceneLoadedHandler(int id);

  // Services and state.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }
  void addSystem(System& system) { systems_.push_back(&system); }
  void removeSystem(System& system);
  /// Tells every system that the animation has reached a pose on its way (System::animationWaypoint).
  void animationWaypoint() {
    for (System* s : systems_) s->animationWaypoint();
  }
  template <class T>
  T* system() const {
    for (System* s : systems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }

  /// Focus and background events from the platform, delivered at the start of the next frame.
  void queueFocus(bool focused) { appEvents_.push_back({AppEvent::Focus, focused}); }
  void queuePause(bool paused) { appEvents_.push_back({AppEvent::Pause, paused}); }

  /// One frame: `frameSeconds` of real time has passed since the last one.
  void frame(float frameSeconds);
  /// Runs a pending scene load and deferred destroys now (start-up, tests).
  void flushPending();

  // Routines (used by Component).
  RoutineId startRoutine(Component& owner, Routine routine);
  void adoptRoutine(Component& owner, Routine::Handle handle, RoutineId* id);
  void stopRoutine(RoutineId id);
  void stopRoutines(const Component& owner);
  int runningRoutines() const { return static_cast<int>(routines_.size()); }
  Component* routineOwner(Routine::Handle h) const;

  // Life cycle (used by GameObject and Component).
  /// Takes a new component into the registries; before its awake.
  void componentAdded(Component& c);
  void componentAttached(Component& c);
  void activeChanged(GameObject& object, bool wasActive);
  void enabledChanged(Component& c);

 private:
  struct RoutineEntry {
    unsigned long long id;
    Component* owner;
    Ref<Component> ownerRef;
    Routine::Handle handle;
  };
  struct AppEvent {
    enum Kind { Focus, Pause } kind;
    bool value;
  };

  // A component's order: its object's serial above, the count of components added to that object
  // before it below.
  static constexpr int kAddedBits = 24;
  static std::uint32_t addedIndex(const Component& c) {
    return static_cast<std::uint32_t>(c.order_ & ((std::uint64_t{1} << kAddedBits) - 1));
  }
  static bool findable(const Component& c, bool includeInactive) {
    const GameObject& o = *c.owner_;
    return !c.destroyed_ && !o.destroyRequested_ && (includeInactive || o.activeInHierarchy_);
  }
  const ComponentList& registry(int typeIndex, ComponentClass::Test test) const;
  void componentRemoved(Component& c);
  void compactRegistries();
  template <class F>
  void walk(ComponentList& list, F&& f);
  void runStarts();
  void resumeRoutines(bool endOfFrame);
  bool waitOver(const Wait& w) const;
  void awakeTree(GameObject& o);
  void enableTree(GameObject& o);
  void disableTree(GameObject& o);
  void awakeComponent(Component& c);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void collectSubtree(GameObject& o, std::vector<GameObject*>& out);
  void markSubtree(GameObject& o);
  void runDestroys();
  void freeObjects(const std::vector<GameObject*>& doomed);
  void doSceneLoad(int index);
  template <class F>
  void forEachLiveComponent(F&& f);
  // By index, so a callback that adds or removes a service does not upset the walk.
  template <class F>
  void forEachSystem(F&& f) {
    for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
  }

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint64_t nextObjectSerial_ = 1;
  struct Registry {
    ComponentClass::Test test;
    ComponentList list;
  };
  mutable std::vector<std::unique_ptr<Registry>> registries_;  // by type index; made on first look-up
  // Per component class (by id): the hook lists and registries its components belong to, worked out
  // on first need and again after a registry is made.
  struct ClassLists {
    bool known = false;
    std::vector<ComponentList*> lists;
  };
  mutable std::vector<ClassLists> classLists_;
  const std::vector<ComponentList*>& listsOf(const Component& c);
  ComponentList unstarted_;
  ComponentList fixedUpdaters_;
  ComponentList updaters_;
  ComponentList lateUpdaters_;
  std::vector<std::pair<std::string, SceneBuilder>> scenes_;
  SceneInfo active_;
  int pendingLoad_ = -1;
  int building_ = 0;
  std::vector<GameObject*> builtObjects_;
  std::vector<std::pair<int, SceneLoadedHandler>> sceneLoaded_;
  int nextHandlerId_ = 1;
  std::vector<Component*> pendingComponentDestroys_;
  bool destroysPending_ = false;
  std::vector<RoutineEntry> routines_;
  unsigned long long nextRoutineId_ = 1;
  std::vector<System*> systems_;
  std::vector<AppEvent> appEvents_;
  Time time_;
  Random random_;
  Input input_;
  Screen screen_;
  double fixedAccumulator_ = 0.0;
  World* previous_ = nullptr;
  std::vector<Routine::Handle> running_;
  std::vector<Routine::Handle> stoppedWhileRunning_;

  void resumeHandle(Routine::Handle h);
  static World* swapCurrent(World* w);
};

/// The current world's shared random generator.
inline Random& random() {
  return World::current().random();
}

}  // namespace sh
