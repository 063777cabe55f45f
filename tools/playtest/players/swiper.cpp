#include "playtest/players/swiper.h"

#include <algorithm>
#include <cmath>

#include "content/cast/batsman.h"
#include "content/ground/ground_layout.h"
#include "engine/ui/canvas.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kQuickestSwipe = 0.25f;
constexpr float kSlowestSwipe = 0.45f;
/// In canvas units. The pad is 330 across, and a thumb does not stop at its edge.
constexpr float kSwipeLength = 380;
/// The thumb rests on the screen for this long before the swipe, and after it.
constexpr float kSettleSeconds = 0.1f;
constexpr float kLingerSeconds = 0.08f;

/// He pushes the movement stick this far over, until he is within so many metres of his place.
constexpr float kWalkTilt = 0.95f;
constexpr float kNearEnough = 0.04f;

/// A thumb gathers speed and slows down again: the share of its way after a share of its time.
float Eased(float time) { return glm::smoothstep(0.0f, 1.0f, time); }
float TimeOfEased(float way) { return 0.5f - std::sin(std::asin(1 - 2 * way) / 3); }

}  // namespace

Swiper::Swiper(Driver& driver, const Skill& skill, std::uint64_t seed)
    : driver_(driver),
      skill_(skill),
      chance_(seed),
      eyes_(driver),
      leftThumb_(driver, 1),
      rightThumb_(driver, 2) {}

void Swiper::OnRunUp() {
  LiftFingers();
  eyes_.OnRunUp();
  plan_.reset();
  hasPlayed_ = false;
}

void Swiper::LiftFingers() {
  leftThumb_.Lift();
  rightThumb_.Lift();
}

void Swiper::Act() {
  if (hasPlayed_) return;
  eyes_.Look();
  if (!plan_ && eyes_.Marker()) plan_ = MakePlan();
  if (!plan_) return;
  if (skill_.habit != Habit::AlwaysDrives) Walk();
  Swing();
}

std::optional<Swiper::Plan> Swiper::MakePlan() {
  const float lineError = chance_.Normal(skill_.lineErrorMetres);
  const Stroke& stroke =
      ChooseStroke(skill_.habit, eyes_.LineByMarker(content::kBatsmanMarkZ) + lineError,
                   eyes_.Marker()->z, eyes_.FieldBearings(), chance_);
  const auto button = driver_.FindUi(stroke.shot.button);
  const auto walkStick = driver_.FindUi("FixedJoystick_PlayerMovement");
  if (!button || !walkStick) return std::nullopt;

  const float angle = glm::radians(stroke.shot.swipeDegrees + stroke.slantDegrees +
                                   chance_.Normal(skill_.swipeErrorDegrees));
  return Plan{
      .stroke = &stroke,
      .press = button->rect.Centre(),
      .travel = Vec2{std::sin(angle), -std::cos(angle)} * kSwipeLength * Canvas::ScaleFactor(),
      .swipeSeconds = chance_.Real(kQuickestSwipe, kSlowestSwipe),
      .timingError = chance_.Normal(skill_.timingErrorSeconds),
      .lineError = lineError,
      .walkStick = walkStick->rect,
  };
}

float Swiper::MeetingDepth() const { return content::kBatsmanMarkZ + plan_->stroke->shot.depth; }

void Swiper::Walk() {
  const float line = skill_.habit == Habit::AimsForGaps ? eyes_.LineByFlight(MeetingDepth())
                                                        : eyes_.LineByMarker(MeetingDepth());
  const float toGo = line + plan_->lineError - plan_->stroke->shot.reach - plan_->standing;
  if (std::abs(toGo) < kNearEnough) return leftThumb_.Lift();

  // The off side is on the left of the screen.
  const float way = std::copysign(1.0f, toGo);
  leftThumb_.Touch(plan_->walkStick.Centre() -
                   Vec2{way * kWalkTilt * plan_->walkStick.Size().x / 2, 0});
  plan_->standing += way * kWalkTilt * content::kWalkingSpeed * kFrameSeconds;
}

void Swiper::Swing() {
  // What the fingers do now is felt by the next frame.
  const double now = driver_.Time() + kFrameSeconds;
  if (!plan_->swipeStart) {
    const auto arrival = eyes_.ArrivalAt(MeetingDepth());
    if (!arrival) return;
    const float lead = plan_->swipeSeconds * TimeOfEased(plan_->stroke->meetAfter / kSwipeLength);
    const double start = *arrival - lead + plan_->timingError;
    if (now < start - kSettleSeconds) return;
    plan_->swipeStart = std::max(start, now);
  }

  const auto elapsed = static_cast<float>(now - *plan_->swipeStart);
  rightThumb_.Touch(
      glm::round(plan_->press + plan_->travel * Eased(elapsed / plan_->swipeSeconds)));
  if (elapsed > plan_->swipeSeconds + kLingerSeconds) {
    LiftFingers();
    hasPlayed_ = true;
  }
}

}  // namespace playtest
