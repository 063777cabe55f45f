/*
 * Lays the shot pad out around the thumb at each press, and puts it back to rest at the release or
 * when a tutorial stage is completed. The angle of the press is measured while the pad is still in
 * its old place, and it picks the layout; only then is the pad moved and shifted.
 * `defaultAnchorPos` has to be recorded before a press moves the pad, since every return to rest
 * uses it.
 */
#include "match/batting/swing/shot_joystick.h"

#include <cmath>
#include <optional>

#include "core/ovro_event_handler.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

struct PadLayout {
  Vec2 size;
  /// From the thumb to the pad's middle.
  Vec2 offset;
};

constexpr PadLayout kPull{{330, 600}, {165, 0}};
constexpr PadLayout kCut{{330, 600}, {-165, 0}};
constexpr PadLayout kDrive{{600, 330}, {0, -165}};

std::optional<PadLayout> LayoutFor(float angle) {
  // These angles pick no layout, so the pad keeps its last size and gets no shift. The dead zone
  // also ends up here, as 0.
  if (angle == 0 || angle == 135) return std::nullopt;
  if (angle <= 45 || angle >= 315) return kDrive;
  return angle < 135 ? kCut : kPull;
}

}  // namespace

float ShotJoystick::GetAngle(Vec2 screenPosition) const {
  // In double precision, so that the diagonals come out as exactly 45, 135 and 315.
  const glm::dvec2 direction = DirectionAt(screenPosition);
  const auto degrees = static_cast<float>(glm::degrees(std::atan2(direction.x, direction.y)));
  // `atan2` gives -90 for the direction (-1, 0), which becomes 270 here.
  return std::fmod(degrees + 360, 360.0f);
}

void ShotJoystick::SimulateOnPointerUp() {
  pad->Object().Hide();
  pad->anchoredPosition = defaultAnchorPos;
  handle->Object().Hide();
}

void ShotJoystick::OnFirstFrame() {
  FloatingJoystick::OnFirstFrame();
  defaultAnchorPos = pad->anchoredPosition;
  OvroEventHandler::AddListener(EventID::TUTORIAL_STAGE_COMPLETED,
                                {this, &ShotJoystick::SimulateOnPointerUp});
}

void ShotJoystick::OnDestroy() {
  // Names the same object and method as the registration in `OnFirstFrame`, so that the event no
  // longer calls a joystick that is gone.
  OvroEventHandler::RemoveListener(EventID::TUTORIAL_STAGE_COMPLETED,
                                   {this, &ShotJoystick::SimulateOnPointerUp});
}

void ShotJoystick::PlacePad(Vec2 pixel) {
  handle->Object().Show();
  const std::optional<PadLayout> layout = LayoutFor(GetAngle(pixel));
  FloatingJoystick::PlacePad(pixel);
  if (!layout) return;
  pad->size = layout->size;
  pad->anchoredPosition += layout->offset;
}

void ShotJoystick::OnRelease(bool tapped) {
  FloatingJoystick::OnRelease(tapped);
  SimulateOnPointerUp();
}

}  // namespace Corvane::P2
