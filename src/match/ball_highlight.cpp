#include "match/ball_highlight.h"

#include <algorithm>

#include "engine/graphics/smoothed_motion.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

/// Metres. A piece of the streak that would be shorter is left out.
constexpr float kShortestPiece = 0.01f;

}  // namespace

void BallHighlight::OnFirstFrame() {
  camera_ = Camera::Main(&Object());
  DrawStreak(1);
}

void BallHighlight::OnAfterFrame() {
  if (!ball->IsShown()) {
    if (path_.empty()) return;
    path_.clear();
    return DrawStreak(1);
  }

  const float distance = glm::distance(ball->Position(), camera_->Object().Position());
  const float scale = std::max(distance / trueSizeDistance, 1.0f);
  // Raised by as much as it has grown, so that it still rests on the grass.
  const Vec3 lift = kUp * radius * (scale - 1);
  model->SetLocalScale(Vec3{scale});
  model->SetPosition(ball->Position() + lift);

  if (path_.size() > streak.size()) path_.pop_back();
  path_.insert(path_.begin(), Vec3{SmoothedMotion::DrawnMatrix(*ball)[3]} + lift);
  DrawStreak(scale);
}

void BallHighlight::DrawStreak(float scale) const {
  for (std::size_t i = 0; i < streak.size(); ++i) {
    const Vec3 stretch = i + 1 < path_.size() ? path_[i + 1] - path_[i] : Vec3{};
    const float length = glm::length(stretch);
    streak[i]->SetShown(length >= kShortestPiece);
    if (length < kShortestPiece) continue;
    const float width = scale * (1 - static_cast<float>(i) / static_cast<float>(streak.size()));
    streak[i]->SetLocal({path_[i], LookRotation(stretch), {width, width, length}});
  }
}

}  // namespace Corvane::P2
