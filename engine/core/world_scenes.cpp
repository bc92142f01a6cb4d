/*
 * Registers scenes, records load requests and carries them out when pending work is flushed. A
 * request fills the single slot pendingLoad_, so the last valid one wins; flushPending then calls
 * doSceneLoad, which clears the old objects, runs the builder, wakes what was built and tells the
 * handlers.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sh {

void World::registerScene(std::string name, SceneBuilder builder) {
  scenes_.emplace_back(std::move(name), std::move(builder));
}

int World::sceneIndex(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].first == name) return static_cast<int>(i);
  return -1;
}

std::string World::sceneName(int index) const {
  return index >= 0 && index < sceneCount() ? scenes_[static_cast<size_t>(index)].first : std::string();
}

void World::loadScene(std::string_view name) {
  int index = sceneIndex(name);
  if (index < 0) {
    Log::error("Scene \"" + std::string(name) + "\" is not in the build; load ignored");
    return;
  }
  pendingLoad_ = index;
}

void World::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    Log::error("No scene at build index " + std::to_string(buildIndex) + "; load ignored");
    return;
  }
  pendingLoad_ = buildIndex;
}

int World::addSceneLoadedHandler(SceneLoadedHandler handler) {
  int id = nextHandlerId_++;
  sceneLoaded_.emplace_back(id, std::move(handler));
  return id;
}

void World::removeSceneLoadedHandler(int id) {
  sceneLoaded_.erase(
      std::remove_if(sceneLoaded_.begin(), sceneLoaded_.end(), [id](const auto& h) { return h.first == id; }),
      sceneLoaded_.end());
}

void World::doSceneLoad(int index) {
  for (const auto& o : objects_) {
    // An object stays if it or its topmost ancestor survives loads, so a kept root keeps its whole
    // subtree.
    if (o->survivesLoads_ || o->destroyRequested_) continue;
    GameObject* top = o.get();
    while (top->transform_.parentObject()) top = top->transform_.parentObject();
    if (!top->survivesLoads_) destroy(*o);
  }
  runDestroys();

  active_ = SceneInfo{scenes_[static_cast<size_t>(index)].first, index};
  builtObjects_.clear();
  ++building_;
  scenes_[static_cast<size_t>(index)].second(*this);
  --building_;
  std::vector<GameObject*> built;
  built.swap(builtObjects_);
  // The flags are cleared for the whole batch before the first awake, so awake code runs after the
  // builder has finished the scene.
  for (GameObject* g : built) g->building_ = false;
  for (GameObject* g : built) {
    if (g->destroyRequested_ || !g->activeInHierarchy()) continue;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component& c = *g->components_[i];
      awakeComponent(c);
      enableComponent(c);
    }
  }
  // A copy, so a handler may add or remove handlers while the list is being walked.
  auto handlers = sceneLoaded_;
  for (auto& [id, handler] : handlers) handler(active_, LoadSceneMode::Single);
}

void World::flushPending() {
  runDestroys();
  // A builder or a scene-loaded handler may ask for another load; that one waits for the next frame.
  if (pendingLoad_ >= 0) {
    int index = pendingLoad_;
    pendingLoad_ = -1;
    doSceneLoad(index);
  }
  // Carries out destroys requested by awakes and handlers during the load.
  runDestroys();
}

}  // namespace sh
