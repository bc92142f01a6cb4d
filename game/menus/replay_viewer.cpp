#include "game/menus/replay_viewer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/replay_store.h"

namespace sh {
namespace {

void show(const Ref<GameObject>& canvas, bool shown) {
  if (!canvas) return;
  if (auto* group = canvas->getComponent<CanvasGroup>()) {
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
  } else {
    canvas->setActive(shown);
  }
}

}  // namespace

const PenaltyReplay* ReplayViewer::replay() const {
  const PauseManagerPersistent* record = PauseManagerPersistent::Instance();
  if (!record || playing_ < 0 || playing_ >= static_cast<int>(record->replays.penalties().size()))
    return nullptr;
  return &record->replays.penalties()[static_cast<size_t>(playing_)];
}

void ReplayViewer::start() {
  const PauseManagerPersistent* record = PauseManagerPersistent::Instance();
  const size_t count = record ? record->replays.penalties().size() : 0;
  if (watchAgainButton) watchAgainButton->gameObject().setActive(count > 0);
  if (replayCanvas) replayCanvas->setActive(false);
  if (replayCamera) replayCamera->setEnabled(false);
  if (replayGoal) replayGoal->setActive(false);
  if (!penaltyList || count == 0) return;
  const float step = 62.0f;
  for (size_t i = 0; i < count; ++i) {
    const PenaltyReplay& p = record->replays.penalties()[i];
    const std::string label = std::to_string(p.shotNum + 1) + (p.goal ? " GOAL" : " SAVE");
    // Three to a row, in the order they were taken.
    const glm::vec2 at{(static_cast<float>(i % 3) - 1.0f) * 112.0f, -step * static_cast<float>(i / 3)};
    Button& b =
        ui::makeButton(world(), *penaltyList, "Penalty" + std::to_string(i), label, {104.0f, 54.0f}, at);
    Ref<ReplayViewer> self(*this);
    const int index = static_cast<int>(i);
    b.onClick.addListener([self, index] {
      if (self) self->WatchPenalty(index);
    });
  }
}

void ReplayViewer::WatchAgain() {
  const PauseManagerPersistent* record = PauseManagerPersistent::Instance();
  if (record && !record->replays.penalties().empty())
    WatchPenalty(static_cast<int>(record->replays.penalties().size()) - 1);
}

void ReplayViewer::WatchPenalty(int index) {
  StopWatching();
  playing_ = index;
  const PenaltyReplay* r = replay();
  if (!r || r->frames() == 0) {
    playing_ = -1;
    return;
  }
  clock_ = 0.0f;
  buildStage(*r);
  showFrame(*r, 0);
  show(resultCanvas, false);
  if (replayCanvas) replayCanvas->setActive(true);
  if (replayTitle) replayTitle->text = "PENALTY " + std::to_string(r->shotNum + 1) + " - SLOW MOTION";
  if (replayCamera) replayCamera->setEnabled(true);
  if (replayGoal) replayGoal->setActive(true);
}

void ReplayViewer::StopWatching() {
  if (stage_) world().destroy(*stage_);
  stage_ = nullptr;
  nodes_.clear();
  if (playing_ < 0) return;
  playing_ = -1;
  show(resultCanvas, true);
  if (replayCanvas) replayCanvas->setActive(false);
  if (replayCamera) replayCamera->setEnabled(false);
  if (replayGoal) replayGoal->setActive(false);
}

void ReplayViewer::buildStage(const PenaltyReplay& r) {
  GameObject& stage = world().createObject("ReplayStage");
  stage_ = stage;
  nodes_.clear();
  for (const ReplayNode& node : r.nodes) {
    GameObject* parent = node.parent >= 0 ? nodes_[static_cast<size_t>(node.parent)].get() : &stage;
    GameObject& o = world().createObject(node.name, parent);
    o.layer = node.layer;
    o.transform().localScale = node.scale;
    nodes_.emplace_back(o);
  }
  for (size_t i = 0; i < r.nodes.size(); ++i) {
    const ReplayNode& node = r.nodes[i];
    if (!node.mesh) continue;
    GameObject& o = *nodes_[i];
    if (node.skinned) {
      auto& skin = o.addComponent<SkinnedMeshRenderer>();
      skin.mesh = node.mesh;
      skin.setMaterials(node.materials);
      for (int bone : node.bones)
        skin.bones.push_back(bone >= 0 ? nodes_[static_cast<size_t>(bone)] : Ref<GameObject>());
      if (node.rootBone >= 0) skin.rootBone = nodes_[static_cast<size_t>(node.rootBone)];
    } else {
      auto& mesh = o.addComponent<MeshRenderer>(node.mesh);
      mesh.setMaterials(node.materials);
    }
  }
}

void ReplayViewer::showFrame(const PenaltyReplay& r, size_t frame) {
  for (size_t i = 0; i < nodes_.size() && i < r.nodes.size(); ++i) {
    GameObject* o = nodes_[i].get();
    if (!o) continue;
    const ReplayPose& pose = r.pose(frame, i);
    if (r.nodes[i].parent < 0) {
      o->transform().setPosition(pose.position);
      o->transform().setRotation(pose.rotation);
    } else {
      o->transform().localPosition = pose.position;
      o->transform().localRotation = pose.rotation;
    }
  }
}

void ReplayViewer::update() {
  const PenaltyReplay* r = replay();
  if (!r) return;
  // Real time, slowed: the replay is only drawn, so the game's clock has nothing to do with it.
  clock_ += world().time().unscaledDeltaTime * slowMotion;
  const float start = r->times.front();
  size_t frame = 0;
  while (frame + 1 < r->frames() && r->times[frame + 1] - start <= clock_) ++frame;
  showFrame(*r, frame);
  if (clock_ > r->times.back() - start + holdSeconds * slowMotion) StopWatching();
}

}  // namespace sh
