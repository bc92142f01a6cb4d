/*
 * Plays a recorded penalty in slow motion over the result screen. start() fills the list with a
 * button per recording; a tap or WatchAgain() leads to WatchPenalty(), which clears the last
 * replay, builds an object for each recorded node and swaps canvases, cameras, sun and stadium.
 * update() then advances a clock, poses the nodes from the frame that clock has reached and, once
 * the recording and its hold time are over, lets StopWatching() swap things back. They share
 * playing_, where -1 means no replay.
 */
#include "game/menus/replay_viewer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/net_cords.h"
#include "game/match/replay_store.h"
#include "game/menus/stadium_menu.h"

namespace sh {
namespace {

// With a CanvasGroup the canvas stays active and only turns transparent and unresponsive;
// switching the object off is the fallback without one.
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

// Looked up afresh on each call, so an index that does not fit the store gives null; callers must
// check for it.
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
  if (!penaltyList || count == 0) return;
  // Buttons 48 high at a step of 56 leave a gap of 8, the same as 104 wide at 112 across. Entry 4
  // falls in column 1 of row 1 and stands at {0, -56}.
  const float step = 56.0f;
  for (size_t i = 0; i < count; ++i) {
    const PenaltyReplay& p = record->replays.penalties()[i];
    const std::string label = std::to_string(p.shotNum + 1) + (p.goal ? " GOAL" : " SAVE");
    // Three to a row, in the order they were taken.
    const glm::vec2 at{(static_cast<float>(i % 3) - 1.0f) * 112.0f, -step * static_cast<float>(i / 3)};
    Button& b =
        ui::makeButton(world(), *penaltyList, "Penalty" + std::to_string(i), label, {104.0f, 48.0f}, at);
    // A size below the buttons' own, so that "10 GOAL" stays on one line.
    if (Transform* caption = b.transform().find("Text"))
      if (Text* t = caption->gameObject().getComponent<Text>()) t->fontSize = 20;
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
  // Must come before playing_ is set, because it puts playing_ back to -1; it also removes the
  // stage of a replay still running.
  StopWatching();
  playing_ = index;
  const PenaltyReplay* r = replay();
  // Refused before anything is built or hidden, so the result screen stays as it is and watching()
  // stays false.
  if (!r || r->frames() == 0) {
    playing_ = -1;
    return;
  }
  clock_ = 0.0f;
  buildStage(*r);
  // buildStage() sets only the scales, so the first frame is posed here before the stage comes
  // into view.
  showFrame(*r, 0);
  show(resultCanvas, false);
  if (replayCanvas) replayCanvas->setActive(true);
  placeList();
  if (replayTitle) replayTitle->text = "PENALTY " + std::to_string(r->shotNum + 1) + " - SLOW MOTION";
  // Comes after buildStage(), since the nets are given the ball found on the new stage.
  showMatchView(true);
}

void ReplayViewer::StopWatching() {
  if (stage_) world().destroy(*stage_);
  stage_ = nullptr;
  nodes_.clear();
  // With no replay running, the canvases and cameras are left alone; WatchPenalty() calls this on
  // each start, also the first.
  if (playing_ < 0) return;
  playing_ = -1;
  show(resultCanvas, true);
  if (replayCanvas) replayCanvas->setActive(false);
  showMatchView(false);
}

void ReplayViewer::showMatchView(bool shown) {
  // Built once and then kept, merely switched on and off between replays.
  if (shown && !backdrop_ && buildBackdrop) backdrop_ = buildBackdrop(world());
  if (backdrop_) backdrop_->setActive(shown);
  // The menus' stadium stands in the same place; two would draw every seat twice.
  if (StadiumMenu* menuStadium = world().findObjectOfType<StadiumMenu>())
    menuStadium->showHideChildren(!shown);
  if (replayCamera) replayCamera->setEnabled(shown);
  if (sceneCamera) sceneCamera->setEnabled(!shown);
  if (sceneLight) sceneLight->setEnabled(!shown);
  // Each replay has a newly made ball, so the kept backdrop's nets must be pointed at it every
  // time; a stage without a ball clears their reference.
  if (!shown || !backdrop_ || !stage_) return;
  Transform* ball = stage_->transform().find("Ball");
  for (NetCords* net : backdrop_->getComponentsInChildren<NetCords>())
    net->ball = ball ? Ref<GameObject>(ball->gameObject()) : Ref<GameObject>();
}

void ReplayViewer::placeList() {
  if (!penaltyList) return;
  const Screen& screen = world().screen();
  // A square screen counts as wide. listTall_ starts at -1, which equals neither value, so the
  // first call does place the list.
  const int tall = screen.height > screen.width ? 1 : 0;
  if (tall == listTall_) return;
  listTall_ = tall;
  const Placement& at = tall ? listTall : listWide;
  if (RectTransform* rt = penaltyList->getComponent<RectTransform>()) {
    rt->setAnchors(at.anchor, at.anchor);
    rt->setAnchoredPosition(at.offset);
  }
}

// Works in two passes, because a skinned node may name bones that come later in the list: first
// all objects, then the meshes that refer to them.
void ReplayViewer::buildStage(const PenaltyReplay& r) {
  GameObject& stage = world().createObject("ReplayStage");
  stage_ = stage;
  nodes_.clear();
  for (const ReplayNode& node : r.nodes) {
    // A parent must come before its children in r.nodes, as its object is read from nodes_ while
    // that is still being filled.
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
      // A missing bone keeps an empty slot, so the bones after it hold their positions in the
      // list.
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
    // Nodes without a parent are posed in world space, the others relative to their parent;
    // writing one kind as the other would misplace the whole branch.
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
  placeList();  // the phone may turn while it plays
  // Real time, slowed: the replay is only drawn, so the game's clock has nothing to do with it.
  clock_ += world().time().unscaledDeltaTime * slowMotion;
  // Times are measured from the first frame, so a recording need not begin at zero.
  const float start = r->times.front();
  // Finds the last frame already reached, without blending: with times 2.0, 2.1 and 2.2 and a
  // clock of 0.15, frame 1 is shown.
  size_t frame = 0;
  while (frame + 1 < r->frames() && r->times[frame + 1] - start <= clock_) ++frame;
  showFrame(*r, frame);
  // The clock runs at slowMotion speed, so the hold is scaled alike: at 0.35, a hold of 1 adds
  // 0.35 to the clock, which takes one real second.
  if (clock_ > r->times.back() - start + holdSeconds * slowMotion) StopWatching();
}

}  // namespace sh
