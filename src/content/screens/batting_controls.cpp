#include "content/screens/batting_controls.h"

#include <cmath>
#include <utility>

#include "content/theme/widgets.h"

namespace content {

using namespace engine;
using namespace Corvane;

namespace {

constexpr Vec2 kMovementPadSize{300};
constexpr Vec2 kKnobSize{132};
constexpr Vec2 kTapButtonSize{240};

// The pad rests far enough from the window's edges for every swipe to stay inside them. It rests
// between two columns of pixels, because a press exactly above it gets no backlift.
constexpr Vec2 kShotRest{-340.3f, 310};
constexpr Vec2 kShotAreaSize{860, 760};
constexpr float kMarkerSide = 168;

struct ShotMarker {
  const char* name;
  const char* label;
  /// From the pad's rest place. Every point of a marker picks its shot, whichever shape the last
  /// press left the pad in.
  Vec2 position;
  /// The way to drag, anticlockwise from the right.
  float dragDegrees;
  Colour colour;
};

constexpr ShotMarker kPull{"PullShot", "PULL", {-196, 0}, 0, Palette::kBlue};
constexpr ShotMarker kCut{"CutShot", "CUT", {196, 0}, 180, Palette::kBlue};
constexpr ShotMarker kDrive{"DriveShot", "DRIVE", {2, 196}, -90, Palette::kGrass};

CanvasGroup& AddShotMarker(SceneObject& root, const ShotMarker& marker) {
  const BoxLook disc{Mix(marker.colour, kWhite, 0.15f), marker.colour.Shaded(0.7f), kMarkerSide / 2,
                     6, kWhite};
  const Place place{kShotRest + marker.position, Vec2{kMarkerSide}, Anchor::kBottomRight};
  SceneObject& button = AddBox(root, marker.name, place, disc).Object();
  AddLabel(button, "Label", {{0, 26}, {128, 50}}, Text::Heading(38), marker.label);
  AddSprite(button, "Arrow", {{0, -30}, Vec2{66}}, "icons/arrow")
      .Object()
      .SetLocalEuler({0, 0, marker.dragDegrees});
  return button.Add<CanvasGroup>();
}

UiRect& AddKnob(SceneObject& pad) {
  return RectOf(AddSprite(pad, "Handle", {{}, kKnobSize}, "hud/joystick_knob").Object());
}

/// The shot's button is gone under the thumb, so the pad says which way to drag from the press.
void PointAcrossPad(SceneObject& arrow, Vec2 press) {
  const float degrees =
      press == Vec2{} ? kDrive.dragDegrees : glm::degrees(std::atan2(-press.y, -press.x));
  arrow.SetLocalEuler({0, 0, degrees});
}

UiImage& AddTapButton(SceneObject& root, std::string name, Vec2 position, Sprite sprite,
                      std::function<void()> onClick) {
  UiImage& image = AddSprite(root, std::move(name),
                             {position, kTapButtonSize, Anchor::kBottomRight}, std::move(sprite));
  auto& button = image.Object().Add<Button>();
  button.clicksOnPress = true;
  button.onClick = std::move(onClick);
  return image;
}

}  // namespace

FixedJoystick& AddMovementJoystick(SceneObject& panel, const JoystickRelay& relay) {
  const Place place{kMovementJoystickPosition, kMovementPadSize, Anchor::kBottomLeft};
  SceneObject& pad =
      AddSprite(panel, "FixedJoystick_PlayerMovement", place, "hud/joystick_base").Object();
  auto& joystick = pad.Add<FixedJoystick>();
  joystick.pad = RectOf(pad);
  joystick.handle = AddKnob(pad);
  joystick.handleRange = 0.6f;
  joystick.deadZone = 0.05f;
  joystick.followsArrowKeys = true;
  joystick.onPress = [&relay] { relay.MovementPointerDown(); };
  joystick.onRelease = [&relay] { relay.MovementPointerUp(); };
  return joystick;
}

ShotMarkers AddShotMarkers(SceneObject& panel) {
  return {AddShotMarker(panel, kPull), AddShotMarker(panel, kCut), AddShotMarker(panel, kDrive)};
}

ShotControls AddShotControls(SceneObject& panel, const JoystickRelay& relay) {
  SceneObject& root = AddStretchedRect(panel, "RightJoystickObjects").Object();
  SceneObject& area =
      AddGroup(root, "FloatingJoystick_BattingInput",
               {kShotAreaSize * Vec2{-0.5f, 0.5f}, kShotAreaSize, Anchor::kBottomRight});
  SceneObject& pad = AddGroup(area, "Pad", {kShotRest, Vec2{400}, Anchor::kBottomRight});

  auto& joystick = area.Add<P2::ShotJoystick>();
  joystick.pad = RectOf(pad);
  SceneObject& guide =
      AddSprite(pad, "SwipeGuide", {{}, Vec2{150}}, "icons/arrow", kWhite.WithAlpha(0.6f)).Object();
  // The bat finds it by its place: it has to be the pad's second child.
  UiRect& swipeReference = AddRect(pad, "AngleReference", {}, {});
  joystick.handle = AddKnob(pad);
  joystick.onPress = [&relay, &joystick, &guide] {
    PointAcrossPad(guide, joystick.Direction());
    relay.ShotPointerDown();
  };
  joystick.onRelease = [&relay] { relay.ShotPointerUp(); };
  // The oval is the knob's reach.
  pad.Add<UiImage>("hud/shot_pad").fit = SpriteLook::Fit::Stretch;

  const ShotMarkers markers = AddShotMarkers(root);
  return {root, joystick, swipeReference, markers.pull, markers.cut, markers.drive};
}

TapButtons AddTapButtons(SceneObject& panel, const P1::JoystickDecider& decider) {
  SceneObject& root = AddStretchedRect(panel, "TapButtons").Object();
  return {root,
          AddTapButton(root, "OnLeftButtonClick", kLeftTapPosition, "hud/tap_left",
                       [&decider] { decider.OnLeftButtonClick(); }),
          AddTapButton(root, "OnRightButtonClick", kRightTapPosition, "hud/tap_right",
                       [&decider] { decider.OnRightButtonClick(); })};
}

}  // namespace content
