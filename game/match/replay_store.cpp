#include "game/match/replay_store.h"

namespace sh {

void ReplayStore::add(PenaltyReplay replay) {
  // A penalty longer than the whole buffer keeps its first frames: it still starts at the run-up.
  const size_t perFrame = replay.nodes.size() * sizeof(ReplayPose) + sizeof(float);
  if (perFrame > 0 && replay.bytes() > kMaxBytes) {
    const size_t keep = kMaxBytes / perFrame;
    replay.times.resize(keep);
    replay.poses.resize(keep * replay.nodes.size());
  }
  while (!penalties_.empty() && bytes() + replay.bytes() > kMaxBytes) penalties_.erase(penalties_.begin());
  penalties_.push_back(std::move(replay));
}

size_t ReplayStore::bytes() const {
  size_t total = 0;
  for (const PenaltyReplay& p : penalties_) total += p.bytes();
  return total;
}

}  // namespace sh
