/*
 * Gives a player a delayed view of a delivery. Look stamps the present positions, queues them, and
 * moves those that have reached the reaction time into marker_ and flight_, from which the
 * estimates are worked out. OnRunUp has to clear all of it before a delivery, and positions are
 * recorded only after OnMarker.
 */
#include "playtest/players/eyes.h"

#include <algorithm>
#include <cmath>

#include "content/cast/bowler.h"
#include "match/fielding/fielder_controller.h"
#include "playtest/players/player.h"

namespace playtest {
namespace {

using engine::Vec3;

/// Anyone who has faced an over knows that no ball comes wider than this.
constexpr float kWidestToLeg = -0.2f;
constexpr float kWidestToOff = 0.9f;

/// How far the ball must have come off the pitch to show its new line.
constexpr float kTellingDistance = 0.2f;

// Carries the straight line through both points on to `depth`; their z must differ. From x 0, z 10
// through x 0.2, z 5, a depth of 0 gives 0.2 + 0.2 * -5 / -5 = 0.4.
float Extend(Vec3 from, Vec3 through, float depth) {
  const float x = through.x + (through.x - from.x) * (depth - through.z) / (through.z - from.z);
  return std::clamp(x, kWidestToLeg, kWidestToOff);
}

}  // namespace

Eyes::Eyes(Driver& driver)
    : driver_(driver),
      ballObject_(driver.Where("Ball1")),
      markerObject_(driver.Where("BounceMarker")) {}

void Eyes::OnRunUp() {
  markerIsDown_ = false;
  pending_.clear();
  marker_.reset();
  flight_.clear();
}

void Eyes::Look() {
  Glimpse& now = pending_.emplace_back(Glimpse{driver_.Time()});
  if (markerIsDown_) {
    now.marker = markerObject_->Position();
    if (ballObject_->IsActive()) now.ball = ballObject_->Position();
  }
  // This cannot run the queue dry, as the glimpse just added is too new to leave it.
  while (pending_.front().time <= driver_.Time() - Player::kReactionSeconds) {
    marker_ = pending_.front().marker;
    if (pending_.front().ball) flight_.push_back(pending_.front());
    pending_.pop_front();
  }
}

std::optional<double> Eyes::ArrivalAt(float depth) const {
  if (flight_.size() < 3) return std::nullopt;
  const Glimpse& before = flight_[flight_.size() - 2];
  const Glimpse& last = flight_.back();
  // Since z falls as the ball comes on, pace is positive: from 10 to 9.5 in 0.02 s is 25 a second,
  // which puts depth 0 another 0.38 s away.
  const double pace = (before.ball->z - last.ball->z) / (last.time - before.time);
  return last.time + (last.ball->z - depth) / pace;
}

float Eyes::LineByMarker(float depth) const {
  return Extend(content::kReleasePoint, marker_.value(), depth);
}

float Eyes::LineByFlight(float depth) const {
  // Before the bounce the ball's path does not show its later line, so the marker has to serve.
  const bool hasPitched =
      !flight_.empty() && flight_.back().ball->z < marker_.value().z - kTellingDistance;
  return hasPitched ? Extend(*marker_, *flight_.back().ball, depth) : LineByMarker(depth);
}

std::vector<float> Eyes::FieldBearings() const {
  std::vector<float> bearings;
  for (const auto* fielder : driver_.World().FindAll<Corvane::P2::FielderController>()) {
    const Vec3 spot = fielder->Object().Position();
    bearings.push_back(glm::degrees(std::atan2(spot.x, spot.z)));
  }
  return bearings;
}

}  // namespace playtest
