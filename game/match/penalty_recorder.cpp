#include "game/match/penalty_recorder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/action_manager.h"

namespace sh {

void PenaltyRecorder::capture() {
  captured_ = true;
  std::unordered_map<const GameObject*, int> index;
  auto addTree = [&](GameObject& root) {
    std::vector<std::pair<GameObject*, int>> open{{&root, -1}};
    while (!open.empty()) {
      auto [o, parent] = open.back();
      open.pop_back();
      ReplayNode node;
      node.parent = parent;
      node.name = o->name;
      node.layer = o->layer;
      node.scale = o->transform().localScale;
      const int at = static_cast<int>(replay_.nodes.size());
      index[o] = at;
      replay_.nodes.push_back(std::move(node));
      nodes_.emplace_back(o);
      for (size_t c = o->transform().childCount(); c-- > 0;)
        open.emplace_back(&o->transform().child(c).gameObject(), at);
    }
  };
  for (const auto& o : world().objects()) {
    if (o->transform().parent() || !o->activeInHierarchy()) continue;
    if (std::find(trackedNames.begin(), trackedNames.end(), o->name) != trackedNames.end()) addTree(*o);
  }
  // Room for twice the lead (stale frames wait to be dropped in one move) and the outcome at 60
  // frames a second, so that the run-up's frames record without allocating.
  const auto frames = static_cast<size_t>((2.0f * kLeadSeconds + kOutcomeSeconds) * 60.0f) + 2;
  replay_.times.reserve(frames);
  replay_.poses.reserve(frames * nodes_.size());
  // Looks after the tree is known, so that bones can be named by their node.
  for (size_t i = 0; i < nodes_.size(); ++i) {
    GameObject& o = *nodes_[i];
    ReplayNode& node = replay_.nodes[i];
    if (auto* mesh = o.getComponent<MeshRenderer>();
        mesh && mesh->enabled() && mesh->gameObject().activeInHierarchy()) {
      node.mesh = mesh->mesh;
      node.materials = mesh->sharedMaterials();
    } else if (auto* skin = o.getComponent<SkinnedMeshRenderer>(); skin && skin->enabled()) {
      node.mesh = skin->mesh;
      node.materials = skin->sharedMaterials();
      node.skinned = true;
      for (const Ref<GameObject>& bone : skin->bones) {
        auto it = bone ? index.find(bone.get()) : index.end();
        node.bones.push_back(it == index.end() ? -1 : it->second);
      }
      if (skin->rootBone)
        if (auto it = index.find(skin->rootBone.get()); it != index.end()) node.rootBone = it->second;
    }
  }
}

void PenaltyRecorder::recordFrame() {
  replay_.times.push_back(static_cast<float>(world().time().time));
  for (size_t i = 0; i < nodes_.size(); ++i) {
    ReplayPose pose;
    if (GameObject* o = nodes_[i].get()) {
      const Transform& t = o->transform();
      const bool root = replay_.nodes[i].parent < 0;
      pose.position = root ? t.position() : t.localPosition;
      pose.rotation = root ? t.rotation() : t.localRotation;
    }
    replay_.poses.push_back(pose);
  }
}

void PenaltyRecorder::dropStale() {
  if (stale_ == 0) return;
  replay_.times.erase(replay_.times.begin(), replay_.times.begin() + static_cast<long>(stale_));
  replay_.poses.erase(replay_.poses.begin(),
                      replay_.poses.begin() + static_cast<long>(stale_ * nodes_.size()));
  stale_ = 0;
}

void PenaltyRecorder::lateUpdate() {
  if (done_ || !director) return;
  // The background players are placed at the end of the first frame; the cast is taken after.
  if (!captured_) {
    if (++framesSeen_ < 2 && !director->ballKicked) return;
    capture();
  }
  const float now = static_cast<float>(world().time().time);
  if (kickTime_ < 0.0f && director->ballKicked) kickTime_ = now;
  recordFrame();
  if (kickTime_ < 0.0f) {
    // Before the kick only the last second is kept. Erasing the front every frame would move the
    // whole second each frame; the stale frames go in one move once they are as many as the rest.
    while (stale_ < replay_.times.size() && replay_.times[stale_] < now - kLeadSeconds) ++stale_;
    if (stale_ * 2 >= replay_.times.size()) dropStale();
    return;
  }
  if (now - kickTime_ < kOutcomeSeconds) return;
  done_ = true;
  dropStale();
  PauseManagerPersistent* record = PauseManagerPersistent::Instance();
  if (!record) return;
  replay_.shotNum = record->shotNum;
  replay_.goal = !director->MissedThisShot;
  record->replays.add(std::move(replay_));
}

}  // namespace sh
