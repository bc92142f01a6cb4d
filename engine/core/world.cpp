/*
 * Owns the game objects and takes their components through awake, enable, disable, destroy and
 * copying. A new component gets an order key and enters the unstarted list plus the lists its
 * class belongs to, which are worked out once per class. Destroying only marks or queues;
 * runDestroys later calls the hooks, unlinks and frees. While building_ is above zero, new objects
 * are held back from waking, which lets instantiate finish a whole copied tree before awakeTree
 * runs its first hook.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"

namespace sh {
namespace {
World* gCurrent = nullptr;
}

// Each world remembers the one it replaced and its destructor puts that one back, so nested worlds
// have to be destroyed newest first.
World::World() : previous_(gCurrent) {
  gCurrent = this;
}

World* World::swapCurrent(World* w) {
  World* old = gCurrent;
  gCurrent = w;
  return old;
}

World::~World() {
  // Coroutine frames go first, while the components they may refer to still exist. The lists
  // follow, since they point at components that the objects own.
  for (RoutineEntry& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  registries_.clear();
  unstarted_.clear();
  fixedUpdaters_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  // Components may look each other up while being torn down; free children before parents.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->components_.clear();
  objects_.clear();
  gCurrent = previous_;
}

World& World::current() {
  assert(gCurrent && "no World exists");
  return *gCurrent;
}

World* World::currentOrNull() {
  return gCurrent;
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  o.serial_ = nextObjectSerial_++;
  o.sceneIndex_ = active_.buildIndex;
  if (building_ > 0) {
    o.building_ = true;
    builtObjects_.push_back(&o);
  }
  if (parent) o.transform().setParent(&parent->transform(), false);
  return o;
}

void World::dontDestroyOnLoad(GameObject& o) {
  // Detached first, because destroying a parent marks its whole subtree and would take this object
  // along.
  if (o.transform().parent()) o.transform().setParent(nullptr, true);
  o.survivesLoads_ = true;
}

GameObject* World::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroyRequested_ && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyRequested_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

// ---- registries ----

const ComponentList& World::registry(int typeIndex, ComponentClass::Test test) const {
  const auto i = static_cast<size_t>(typeIndex);
  if (i >= registries_.size()) registries_.resize(i + 1);
  if (!registries_[i]) {
    // A list is filled by one scan when its type is first asked for. It lives on the heap, so the
    // addresses kept in classLists_ hold when registries_ grows.
    auto r = std::make_unique<Registry>();
    r->test = test;
    for (const auto& o : objects_)
      for (const auto& c : o->components_)
        if (!c->destroyed_ && c->class_->is(typeIndex, test, *c)) r->list.insert(*c, c->order_);
    registries_[i] = std::move(r);
    // The per-class answers were worked out without this registry; left as known, they would keep
    // later components out of it.
    for (ClassLists& k : classLists_) k.known = false;
  }
  return registries_[i]->list;
}

const std::vector<ComponentList*>& World::listsOf(const Component& c) {
  const ComponentClass& k = *c.class_;
  const auto id = static_cast<size_t>(k.id);
  if (id >= classLists_.size()) classLists_.resize(id + 1);
  ClassLists& entry = classLists_[id];
  // The answer comes from whichever component of the class asks first and is reused for the rest,
  // so a registry's test must depend on the class and not on the instance.
  if (!entry.known) {
    entry.lists.clear();
    if (k.hooks & ComponentClass::kFixedUpdate) entry.lists.push_back(&fixedUpdaters_);
    if (k.hooks & ComponentClass::kUpdate) entry.lists.push_back(&updaters_);
    if (k.hooks & ComponentClass::kLateUpdate) entry.lists.push_back(&lateUpdaters_);
    for (size_t i = 0; i < registries_.size(); ++i)
      if (Registry* r = registries_[i].get(); r && k.is(static_cast<int>(i), r->test, c))
        entry.lists.push_back(&r->list);
    entry.known = true;
  }
  return entry.lists;
}

void World::componentAdded(Component& c) {
  GameObject& o = *c.owner_;
  assert(o.componentsAdded_ < (1u << kAddedBits) && "too many components on one object");
  // Sorts by object creation, then by order of adding: the second component on object 3 gets (3 <<
  // kAddedBits) | 1, after all of object 2 and before object 4. The assert above keeps the counter
  // from spilling into the serial.
  c.order_ = (o.serial_ << kAddedBits) | o.componentsAdded_++;
  unstarted_.insert(c, c.order_);
  for (ComponentList* list : listsOf(c)) list->insert(c, c.order_);
}

// Before the component is freed: nothing may point at it afterwards.
void World::componentRemoved(Component& c) {
  if (!c.started_) unstarted_.remove(c, c.order_);
  for (ComponentList* list : listsOf(c)) list->remove(c, c.order_);
}

void World::compactRegistries() {
  unstarted_.compact();
  fixedUpdaters_.compact();
  updaters_.compact();
  lateUpdaters_.compact();
  for (auto& r : registries_)
    if (r) r->list.compact();
}

void World::removeSystem(System& system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

// ---- life cycle ----

void World::awakeComponent(Component& c) {
  if (c.awoken_ || c.destroyed_) return;
  // Set before the call, so that an awake which leads back here does not run twice.
  c.awoken_ = true;
  c.awake();
}

void World::enableComponent(Component& c) {
  if (c.enabledCalled_ || !c.enabled_ || c.destroyed_ || !c.awoken_) return;
  if (c.owner_->destroyRequested_ || !c.owner_->activeInHierarchy()) return;
  // Set before the hook, so that an onEnable which gets its own component disabled is still paired
  // with an onDisable.
  c.enabledCalled_ = true;
  c.onEnable();
}

void World::disableComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.onDisable();
}

void World::componentAttached(Component& c) {
  if (c.owner_->building_ || !c.owner_->activeInHierarchy()) return;
  awakeComponent(c);
  enableComponent(c);
}

void World::enabledChanged(Component& c) {
  if (c.owner_->building_) return;
  if (c.enabled_)
    enableComponent(c);
  else
    disableComponent(c);
}

void World::awakeTree(GameObject& o) {
  if (!o.activeSelf_) return;
  o.building_ = false;
  // Indexed, with the size read again each time round, because a hook may add components and make
  // the vector reallocate.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    awakeComponent(c);
    enableComponent(c);
  }
  for (size_t i = 0; i < o.transform_.children_.size(); ++i) awakeTree(*o.transform_.children_[i]);
}

void World::disableTree(GameObject& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    disableComponent(*o.components_[i]);
    // Routines end when the object goes inactive. enabledChanged differs: it calls
    // disableComponent alone, which leaves routines running.
    stopRoutines(*o.components_[i]);
  }
  for (GameObject* child : o.transform_.children_)
    if (child->activeSelf_) disableTree(*child);
}

void World::activeChanged(GameObject& o, bool wasActive) {
  bool now = o.activeInHierarchy();
  if (now == wasActive || o.building_) return;
  if (now)
    awakeTree(o);
  else
    disableTree(o);
}

void World::collectSubtree(GameObject& o, std::vector<GameObject*>& out) {
  // Parents come out before their children, which instantiate relies on to find a parent's copy.
  out.push_back(&o);
  for (GameObject* c : o.transform_.children_) collectSubtree(*c, out);
}

// ---- destroys ----

void World::destroy(GameObject& o) {
  if (o.destroyRequested_) return;
  // The object lives on until runDestroys, but from here on find skips it and enableComponent
  // refuses its components.
  markSubtree(o);
  destroysPending_ = true;
}

void World::markSubtree(GameObject& o) {
  o.destroyRequested_ = true;
  for (GameObject* c : o.transform_.children_) markSubtree(*c);
}

void World::destroy(Component& c) {
  if (c.destroyed_) return;
  pendingComponentDestroys_.push_back(&c);
  destroysPending_ = true;
}

void World::freeObjects(const std::vector<GameObject*>& doomed) {
  // Every component is disabled before the first onDestroy, so that those hooks meet neighbours
  // that are still allocated and not half way through shutting down.
  for (GameObject* g : doomed)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component& c = *g->components_[i];
      disableComponent(c);
      stopRoutines(c);
    }
  for (GameObject* g : doomed)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component& c = *g->components_[i];
      if (c.awoken_ && !c.destroyed_) c.onDestroy();
      // Set even where no hook ran, because the list sweep below goes by this flag.
      c.destroyed_ = true;
    }
  // Everything destroyed so far is on these objects: the lists lose them in one pass each.
  auto destroyed = [](const Component& c) { return c.destroyed_; };
  unstarted_.removeIf(destroyed);
  fixedUpdaters_.removeIf(destroyed);
  updaters_.removeIf(destroyed);
  lateUpdaters_.removeIf(destroyed);
  for (auto& r : registries_)
    if (r) r->list.removeIf(destroyed);
  // Systems are told while the objects and their components can still be read.
  for (GameObject* g : doomed) forEachSystem([&](System& s) { s.objectDestroyed(*g); });
  for (GameObject* g : doomed) {
    GameObject* p = g->transform_.parent_;
    // A doomed parent is about to go too, so only a surviving parent needs its child list mended.
    if (p && !p->destroyRequested_) {
      auto& siblings = p->transform_.children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), g), siblings.end());
    }
  }
  // Stable, so the survivors stay in creation order and find keeps returning the oldest match.
  auto doomedFirst = std::stable_partition(objects_.begin(), objects_.end(),
                                           [](const auto& o) { return !o->destroyRequested_; });
  std::vector<std::unique_ptr<GameObject>> dying;
  // Moved out before being freed, so that a destructor which searches the world does not meet them
  // in objects_.
  std::move(doomedFirst, objects_.end(), std::back_inserter(dying));
  objects_.erase(doomedFirst, objects_.end());
  // Children first, so nobody sees a freed parent.
  for (auto it = dying.rbegin(); it != dying.rend(); ++it) it->reset();
}

void World::runDestroys() {
  // A hook may ask for more destroys, which get another round. After 16 rounds the rest wait,
  // still flagged, for the next call.
  for (int guard = 0; destroysPending_ && guard < 16; ++guard) {
    destroysPending_ = false;
    std::vector<Component*> comps;
    // Swapped out, so that a hook calling destroy adds to a fresh queue and not to the one being
    // walked.
    comps.swap(pendingComponentDestroys_);
    for (Component* c : comps) {
      // Components of a doomed object are left to freeObjects, which runs their hooks with the
      // rest of the tree.
      if (c->destroyed_ || c->owner_->destroyRequested_) continue;
      disableComponent(*c);
      stopRoutines(*c);
      if (c->awoken_) c->onDestroy();
      c->destroyed_ = true;
      componentRemoved(*c);
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                 list.end());
    }
    std::vector<GameObject*> doomed;
    // Gathered after the component hooks, so objects they destroyed go in this same round.
    for (const auto& o : objects_)
      if (o->destroyRequested_) doomed.push_back(o.get());
    if (!doomed.empty()) freeObjects(doomed);
  }
  compactRegistries();
}

// ---- cloning ----

namespace {
class CloneMap : public RefVisitor {
 public:
  std::vector<std::pair<Object*, Object*>> pairs;
  Object* map(Object* original) override {
    for (auto& [from, to] : pairs)
      if (from == original) return to;
    // Not part of the copied tree: the copy goes on referring to the same outside object.
    return original;
  }
};
}  // namespace

GameObject& World::instantiate(GameObject& original, GameObject* parent) {
  std::vector<GameObject*> source;
  collectSubtree(original, source);
  CloneMap map;
  std::vector<GameObject*> copies;
  std::vector<Component*> copiedComponents;
  std::vector<RefBase*> copiedRefs;
  // Raised so that createObject marks the copies as building and no hook runs on a half-copied
  // tree.
  ++building_;
  for (GameObject* src : source) {
    GameObject* p = nullptr;
    if (src == &original) {
      p = parent;
    } else {
      p = static_cast<GameObject*>(map.map(src->transform_.parentObject()));
    }
    GameObject& g = createObject(src->name, nullptr);
    g.tag = src->tag;
    g.layer = src->layer;
    g.activeSelf_ = src->activeSelf_;
    // An active child under an inactive parent copy comes out inactive, whatever the original's
    // own surroundings were.
    g.activeInHierarchy_ = g.activeSelf_ && (!p || p->activeInHierarchy_);
    if (p) {
      // Linked directly, as the active state is already set and the new object has no cached world
      // pose to drop.
      g.transform_.parent_ = p;
      p->transform_.children_.push_back(&g);
    }
    g.transform_.localPosition = src->transform_.localPosition;
    g.transform_.localRotation = src->transform_.localRotation;
    g.transform_.localScale = src->transform_.localScale;
    // A top copy without a parent takes the world pose, so it appears where the original stands:
    // local x 1 under an unturned, unscaled parent at 10 becomes 11.
    if (src == &original && !parent && original.transform_.parent_) {
      g.transform_.localPosition = original.transform_.position();
      g.transform_.localRotation = original.transform_.rotation();
      g.transform_.localScale = original.transform_.lossyScale();
    }
    map.pairs.emplace_back(src, &g);
    for (const auto& c : src->components_) {
      if (c->destroyed_) continue;
      // The rest of the object is still copied. References to the skipped component have no entry
      // in the map, so they stay on the original.
      if (!c->class_->cloner) {
        Log::error("Cannot copy a component of \"" + src->name + "\": it is not copyable");
        continue;
      }
      std::unique_ptr<Component> copy;
      {
        RefCapture capture(copiedRefs);
        copy = c->class_->cloner(*c);
      }
      // Set before componentAdded, which reads the owner's serial for the order key.
      copy->owner_ = &g;
      map.pairs.emplace_back(c.get(), copy.get());
      copiedComponents.push_back(copy.get());
      g.components_.push_back(std::move(copy));
      componentAdded(*g.components_.back());
    }
    copies.push_back(&g);
  }
  --building_;
  builtObjects_.erase(std::remove_if(builtObjects_.begin(), builtObjects_.end(),
                                     [&](GameObject* g) {
                                       return std::find(copies.begin(), copies.end(), g) != copies.end();
                                     }),
                      builtObjects_.end());
  // Done once the whole tree exists, since a reference may point at something copied later than
  // its holder.
  for (RefBase* ref : copiedRefs)
    if (Object* target = ref->object()) ref->repoint(map.map(target));
  for (Component* c : copiedComponents) c->visitRefs(map);
  // Inside an outer build the copies stay marked and go back on the list below; otherwise they are
  // released and woken here.
  for (GameObject* g : copies) g->building_ = building_ > 0;
  if (building_ > 0) {
    builtObjects_.insert(builtObjects_.end(), copies.begin(), copies.end());
  } else if (copies.front()->activeInHierarchy()) {
    awakeTree(*copies.front());
  }
  return *copies.front();
}

}  // namespace sh
