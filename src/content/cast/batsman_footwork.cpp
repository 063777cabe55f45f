#include "content/cast/batsman_footwork.h"

#include <cmath>

#include "engine/time/game_time.h"

namespace content::batsman {

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.15f;
constexpr float kStepHeight = 0.06f;
/// A foot this near its place is left alone, and one this far from it is dragged along.
constexpr float kSettled = 0.015f;
constexpr float kLongestLag = 0.3f;
/// More than anyone walks in a frame.
constexpr float kJump = 0.2f;

Vec3 Limited(Vec3 offset) {
  return Normalised(offset) * std::min(glm::length(offset), kLongestLag);
}

}  // namespace

void Footwork::Follow(Vec3 mark) {
  const Vec3 moved = mark - mark_.value_or(mark);
  if (glm::length(moved) > kJump) {
    *this = {};
    return;
  }
  mark_ = mark;
  for (Vec3& offset : offsets_) offset = Limited(offset - moved);

  if (!stepping_) {
    // Between equals the foot on the side that he is going to leads, so that his feet never cross.
    const float lead = glm::length(offsets_[0]) - glm::length(offsets_[1]) + moved.z * 0.1f;
    const std::size_t foot = lead > 0 ? 0 : 1;
    if (glm::length(offsets_[foot]) < kSettled) return;
    stepping_ = foot;
    takeOff_ = offsets_[foot];
    progress_ = 0;
  }
  progress_ += kFrameSeconds / kStepSeconds;
  const Vec3 landing = Limited(moved * (kStepSeconds / kFrameSeconds / 2));
  offsets_[*stepping_] = Lerp(takeOff_, landing, glm::smoothstep(0.0f, 1.0f, progress_));
  if (progress_ >= 1) stepping_.reset();
}

void Footwork::ApplyTo(Pose& body) const {
  body.leftFoot.at += offsets_[0];
  body.rightFoot.at += offsets_[1];
  if (!stepping_) return;
  const float lift = std::sin(kPi * progress_);
  Foot& foot = *stepping_ == 0 ? body.leftFoot : body.rightFoot;
  foot.at.y += kStepHeight * lift;
  foot.heel += 12 * lift;
  body.hips.y += 0.014f * lift;
}

}  // namespace content::batsman
