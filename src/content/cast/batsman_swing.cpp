#include "content/cast/batsman_swing.h"

#include <algorithm>
#include <string>

#include "content/ground/ground_layout.h"
#include "core/corvane_strings.h"
#include "core/game_payloads.h"
#include "delivery/delivery_data.h"
#include "engine/scene/world.h"
#include "engine/time/game_time.h"

namespace content::batsman {

using namespace engine;

struct SwingPuppet::Shot {
  std::string_view state;
  Stroke::Kind kind;
  /// The blend parameter along which the shot is dragged, and its value at each of `kDragMoments`.
  AnimationId drag;
  std::array<float, 5> dragAt;
  /// The corners of the box, in the frame of his mark, in which the stroke can meet a ball.
  Vec3 reachFrom;
  Vec3 reachTo;
};

namespace {

constexpr std::array kDragMoments{Stroke::kBackLift, Stroke::kDownswing, Stroke::kContact,
                                  Stroke::kExtension, 1.15f};

const std::array<SwingPuppet::Shot, 3> kShots{{
    {"Drives",
     Stroke::Kind::Drive,
     "UpperBlendY",
     {1, 0.3f, -0.4f, -0.9f, -1},
     {-0.45f, 0.2f, 0.35f},
     {1.1f, 1.5f, 0.65f}},
    {"Pulls",
     Stroke::Kind::Pull,
     "UpperBlendX",
     {-1, -0.4f, 0.2f, 0.9f, 1},
     {-0.35f, 0.2f, 0.3f},
     {1.1f, 1.65f, 0.6f}},
    {"Cuts",
     Stroke::Kind::Cut,
     "UpperBlendX",
     {1, 0.2f, -0.5f, -0.9f, -1},
     {0.2f, 0.2f, -0.2f},
     {1.3f, 1.65f, 0.1f}},
}};

constexpr const char* kIdle = "UpperIdle";
constexpr float kFadeSeconds = 0.14f;
/// How the stroke chases the drag: the share of the gap that a frame closes, and at most how much.
constexpr float kChase = 0.6f;
constexpr float kFastestChase = 0.075f;
constexpr float kAimHaste = 0.3f;
/// How far before and behind the blade a ball may be and yet be about to be hit.
constexpr float kEarlyHitDistance = 2.2f;
constexpr float kLateHitDistance = 0.4f;
/// Rates of play, for putting the bat down again and for getting back to the stance.
constexpr float kLoweringRate = 2;
constexpr float kRecoveryRate = 1.4f;

float MomentOf(const SwingPuppet::Shot& shot, float drag) {
  float moment = kDragMoments[0];
  for (std::size_t i = 1; i < kDragMoments.size(); ++i) {
    const float through = (drag - shot.dragAt[i - 1]) / (shot.dragAt[i] - shot.dragAt[i - 1]);
    moment += Clamp01(through) * (kDragMoments[i] - kDragMoments[i - 1]);
  }
  return moment;
}

}  // namespace

AnimationLayer SwingLayer() {
  AnimationLayer layer{.states = {{.name = kIdle}},
                       .transitions = {{.to = kIdle, .trigger = kIdle}}};
  for (const SwingPuppet::Shot& shot : kShots) {
    layer.states.push_back({.name = std::string(shot.state)});
    layer.transitions.push_back(
        {.to = std::string(shot.state), .trigger = AnimationId(shot.state)});
  }
  return layer;
}

SwingPuppet::SwingPuppet() {
  Listen(EventID::EVENT_BALL2_INPUT_RECEIVED, &SwingPuppet::Callback_Ball2_Input_Received);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &SwingPuppet::Callback_Ball2_Contact_With_Bat);
}

void SwingPuppet::OnCreate() {
  ball_ = World::Current().FindTagged(Corvane::CorvaneStrings::Ball2Tag, &Object());
}

void SwingPuppet::Callback_Ball2_Input_Received(const Payload& key) {
  using Corvane::P1::DeliveryData;
  bounce_ = DeliveryData::deliveryKeyToBounceIndicatorDict.at(key.As<std::string>());
  passing_ = DeliveryData::deliveryToCpDictionary.at(key.As<std::string>());
}

void SwingPuppet::Callback_Ball2_Contact_With_Bat(const Payload& contact) {
  if (!shown_) return;
  AimAt(Corvane::BallContactPayload::From(contact).contactPoint, 1);
  // This frame's playing on brings the blade exactly onto the ball.
  strokeSeconds_ = Stroke::kContact - kFrameSeconds;
  struck_ = true;
}

void SwingPuppet::Perform() {
  const auto found = std::ranges::find(kShots, swing->StateName(), &Shot::state);
  const Shot* held = found == kShots.end() ? nullptr : &*found;
  if (held && held != held_) Begin(*held);
  held_ = held;

  if (held_ && !struck_) {
    FollowDrag();
  } else if (shown_) {
    PlayOn();
  }
  const BattingPose pose = shown_ ? stroke_->At(strokeSeconds_) : Waiting();
  fade_ = std::min(fade_ + kFrameSeconds / kFadeSeconds, 1.0f);
  latest_ = fade_ < 1 ? Between(fadingFrom_, pose, glm::smoothstep(0.0f, 1.0f, fade_)) : pose;
  Show(latest_);
}

void SwingPuppet::Begin(const Shot& shot) {
  shown_ = &shot;
  strokeSeconds_ = PickedUpMoment();
  struck_ = false;
  fadingFrom_ = latest_;
  fade_ = 0;
  stroke_.reset();
  AimAt(ExpectedBall(), 1);
}

void SwingPuppet::FollowDrag() {
  float moment = MomentOf(*held_, swing->Parameter(held_->drag));
  // A swing that is a shade early still hits, so the blade waits rather than be seen to pass first.
  if (IsBallUponHim()) moment = std::min(moment, std::max(strokeSeconds_, Stroke::kContact));
  const float gap = moment - strokeSeconds_;
  strokeSeconds_ += std::clamp(gap * kChase, -kFastestChase, kFastestChase);
  AimAt(ExpectedBall(), kAimHaste);
}

void SwingPuppet::PlayOn() {
  const bool committed = strokeSeconds_ > Stroke::kDownswing;
  const float rate = !committed                         ? -kLoweringRate
                     : strokeSeconds_ > Stroke::kFinish ? kRecoveryRate
                                                        : 1;
  strokeSeconds_ += rate * kFrameSeconds;
  if (strokeSeconds_ > 0 && strokeSeconds_ < Stroke::kLength) return;
  shown_ = nullptr;
  fadingFrom_ = latest_;
  fade_ = 0;
}

void SwingPuppet::AimAt(Vec3 ball, float haste) {
  // The ball is drawn resting on its flight.
  const Vec3 wanted = glm::clamp(Object().PointToLocal(ball) + kUp * kBallRadius, shown_->reachFrom,
                                 shown_->reachTo);
  if (stroke_ && glm::distance(wanted, aim_) < 0.01f) return;
  aim_ = Lerp(aim_, wanted, haste);
  stroke_.emplace(shown_->kind, aim_);
}

bool SwingPuppet::IsBallUponHim() const {
  if (!ball_ || !ball_->IsActive()) return false;
  const float ahead = ball_->Position().z - Object().Position().z - aim_.z;
  return ahead > -kLateHitDistance && ahead < kEarlyHitDistance;
}

Vec3 SwingPuppet::ExpectedBall() const {
  const float depth = Object().Position().z + (shown_->reachFrom.z + shown_->reachTo.z) / 2;
  // A ball that pitches behind him arrives on the full, near enough where it passes the crease.
  const float risen = bounce_.z > passing_.z ? (bounce_.z - depth) / (bounce_.z - passing_.z) : 1;
  const Vec3 ball = glm::mix(bounce_, passing_, std::clamp(risen, 0.0f, 1.3f));
  return {ball.x, ball.y, depth};
}

}  // namespace content::batsman
