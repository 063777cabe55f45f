/*
 * Draws two aids for teaching touch: a hand that is placed by its fingertip, and the lane of a
 * swipe. The ripple, the hand and its shadow all hang from the fingertip, so moving `tip` takes
 * them along.
 */
#include "content/tutorial/gestures.h"

#include <cmath>

#include "content/theme/widgets.h"

namespace content {

using namespace engine;

namespace {

constexpr float kHandSide = 190;
/// From the fingertip to the middle of the drawing, as a share of its side.
constexpr Vec2 kTipToMiddle{0.06f, -0.39f};
constexpr Vec2 kShadowDrop{8, -10};
constexpr float kRippleSide = 210;
constexpr float kTiltDegrees = 36;

}  // namespace

PointingHand AddPointingHand(SceneObject& parent, std::string name, Vec2 anchor) {
  UiRect& tip = AddRect(parent, std::move(name), {}, {}, anchor);
  tip.Object().Add<CanvasGroup>();

  const Colour wash = kWhite.WithAlpha(0.3f);
  SceneObject& ripple = AddBox(tip.Object(), "Ripple", {{}, Vec2{kRippleSide}},
                               {wash, wash, kRippleSide / 2, 12, Palette::kGold})
                            .Object();
  ripple.Add<CanvasGroup>();

  // The wrist sits on the fingertip and the drawing is offset from it, so the tilt turns the hand
  // about the fingertip, which stays put. With a side of 190 the drawing's middle is at (11.4,
  // -74.1) before the turn.
  SceneObject& wrist = AddGroup(tip.Object(), "Wrist", {});
  wrist.SetLocalEuler({0, 0, kTiltDegrees});
  const Vec2 middle = kTipToMiddle * kHandSide;
  AddSprite(wrist, "Shadow", {middle + kShadowDrop, Vec2{kHandSide}}, "icons/hand",
            kBlack.WithAlpha(0.3f));
  AddSprite(wrist, "Hand", {middle, Vec2{kHandSide}}, "icons/hand");
  return {tip, ripple};
}

void AddSwipeLane(SceneObject& parent, Vec2 from, Vec2 drag) {
  constexpr float kWidth = 120;
  const float length = glm::length(drag);
  const Colour shade = Palette::kNavy.WithAlpha(0.7f);
  // The added width puts the centres of the round ends on the start and the end of the drag. A
  // drag of (0, -330) gives a lane of 450 x 120, centred 165 below `from` and turned by -90
  // degrees.
  SceneObject& lane = AddBox(parent, "SwipeLane", {from + drag / 2.0f, {length + kWidth, kWidth}},
                             {shade, shade, kWidth / 2, 4, kWhite})
                          .Object();
  lane.SetLocalEuler({0, 0, glm::degrees(std::atan2(drag.y, drag.x))});
  for (const float share : {-0.05f, 0.2f, 0.45f}) {
    AddSprite(lane, "Chevron", {{length * share, 0}, Vec2{84}}, "icons/chevron", Palette::kGold);
  }
}

}  // namespace content
