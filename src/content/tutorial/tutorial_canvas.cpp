/*
 * Assembles the tutorial's interface on one canvas, with the touch controls at the bottom and the
 * instructions over them. The controller is made first, and its fields are filled as the parts
 * appear: the controls here, the rest by the functions that build the box and the guides. The
 * match's shot controls are added too, hidden and moved to the tutorial's joystick, and are given
 * back to the caller.
 */
#include "content/tutorial/tutorial_canvas.h"

#include "content/theme/widgets.h"
#include "content/tutorial/guides.h"
#include "engine/ui/canvas.h"
#include "screens/flourishes.h"
#include "tutorial/gesture_hint.h"
#include "tutorial/joystick_batting/tutorial_controls.h"
#include "tutorial/tutorial_video_controller.h"

namespace content {

using namespace engine;
using namespace Corvane;
using namespace Corvane::P2::Onboarding;

namespace {

constexpr Vec2 kInstructionSize{384, 104};
/// The box is placed from a line this far up the window, which stands it just above the controls.
constexpr float kInstructionBaseline = 336;

constexpr Vec2 kVideoSize{560, 315};
constexpr float kVideoRim = 10;
constexpr float kMargin = 40;

/// A gold speech bubble whose tail points down at a control.
void AddInstructionBox(SceneObject& panel, TutorialUiController& ui) {
  // With its anchors on the two bottom corners and no size of its own, this is a line of no height
  // as wide as the window, so the box has the full width to be placed in.
  UiRect& line =
      AddRect(panel, "InstructionLine", {0, kInstructionBaseline}, {}, Anchor::kBottomLeft);
  line.anchorMax = Anchor::kBottomRight;
  SceneObject& box = AddGroup(line.Object(), "InstructionBox", {{}, kInstructionSize});
  box.Add<KeepToSide>();
  box.Add<PopIn>();

  const Colour shade = Palette::kGold.Shaded(0.94f);
  const Vec2 tail{0, -kInstructionSize.y / 2 + 4};
  const auto addTail = [&](float side, Colour colour) {
    AddBox(box, "Tail", {tail, Vec2{side}}, Flat(colour, 6)).Object().SetLocalEuler({0, 0, 45});
  };
  // The order makes the outline: the navy tail, the bubble over its upper half, then a smaller
  // gold tail over the bubble's rim, so that the two look like one shape. The tail is a square
  // stood on its corner, centred 48 below the middle, and its navy tip reaches about 30 units
  // below the bubble.
  addTail(52, Palette::kNavy);
  AddBox(box, "Bubble", {{}, kInstructionSize},
         {Mix(Palette::kGold, kWhite, 0.35f), shade, 32, 5, Palette::kNavy});
  addTail(42, shade);

  TextStyle style = Text::Heading(44, Palette::kNavy);
  style.shadowDrop = 0;
  ui.instructionBox = RectOf(box);
  ui.instructionMessage =
      AddLabel(box, "InstructionText", {{}, kInstructionSize - Vec2{44, 30}}, style);
}

void AddHintVideo(SceneObject& panel) {
  auto& controller = panel.AddChild("VideoController").Add<TutorialVideoController>();
  auto& player = controller.Object().AddChild("VideoPlayer").Add<VideoPlayer>();

  // Placed by its left edge, so that it starts its slide outside the window.
  const Vec2 size = kVideoSize + 2 * kVideoRim;
  SceneObject& card =
      AddCard(panel, "HintVideo",
              {{-size.x - kMargin, -size.y / 2 - kMargin}, size, Anchor::kTopRight}, 36);
  // The card is 580 x 335. Placed by its left side at x = -620, it ends 40 units short of the
  // window's right edge.
  RectOf(card).pivot = Anchor::kLeft;
  // Light, or the picture would melt into the same ground behind it.
  AddBox(card, "Rim", {{}, size}, Flat(kWhite, 36));
  auto& picture = AddGroup(card, "Picture", {{}, kVideoSize}).Add<UiImage>();
  // The function holds a reference to the player, which must therefore live as long as the
  // picture.
  picture.videoFrame = [&player] { return player.Frame(); };
  picture.videoRadius = 27;
  SceneObject& tag = AddPill(card, "Tag", {{112, -44}, {176, 48}, Anchor::kTopLeft});
  AddSprite(tag, "Icon", {{-58, 0}, Vec2{28}}, "icons/play");
  AddLabel(tag, "Text", {{16, 0}, {116, 36}}, Text::Heading(26), "WATCH");

  controller.rawImageObject = RectOf(card);
  controller.videoPlayer = player;
  controller.clip_5 = "hint_tap_right";
  controller.clip_6 = "hint_tap_left";
  controller.clip_7 = "hint_swipe";
}

/// The match's shot controls, gathered round the place that the tutorial gives the joystick.
ShotControls AddHiddenShotControls(SceneObject& panel, const JoystickRelay& relay) {
  using Place = TutorialFloatingJoystickPosition;
  const ShotControls controls = AddShotControls(panel, relay);
  controls.root.Hide();

  UiRect& area = RectOf(controls.joystick.Object());
  UiRect& pad = *controls.joystick.pad;
  // The middle of the area less half its size is its bottom left corner, and the pad's offset from
  // there gives the pad's place from the parent's middle. An area of 600 x 400 at (400, -200) with
  // an offset of (150, 120) would give (250, -280).
  const Vec2 rest =
      Place::anchorPos - Vec2{Place::width, Place::height} / 2.0f + Place::bgAnchorPos;
  for (const CanvasGroup* marker : {&controls.pull, &controls.cut, &controls.drive}) {
    UiRect& rect = RectOf(marker->Object());
    rect.anchorMin = rect.anchorMax = Anchor::kCentre;
    // Each marker is shifted by the same amount, from the pad's old position to its new one, so
    // the markers keep their arrangement round it. The old position has to be read before the pad
    // is placed anew.
    rect.anchoredPosition += rest - pad.anchoredPosition;
  }
  // The sum above counts on these anchors: the area is measured from the middle of its parent, and
  // the pad from the area's bottom left corner.
  area.anchorMin = area.anchorMax = Anchor::kCentre;
  pad.anchorMin = pad.anchorMax = Anchor::kBottomLeft;
  area.Object().Add<Place>();

  auto& hints = controls.root.Add<TutorialShotJoystickVisibilityController>();
  hints.leftShot = controls.pull.Object();
  hints.rightShot = controls.cut.Object();
  hints.straightShot = controls.drive.Object();
  return controls;
}

}  // namespace

ShotControls AddTutorialCanvas(SceneObject& scene) {
  SceneObject& canvas = scene.AddChild("Canvas-Onboarding");
  canvas.Add<Canvas>();
  auto& ui = canvas.Add<TutorialUiController>();
  SceneObject& gameplay = AddStretchedRect(canvas, "GameplayUi").Object();

  SceneObject& input = AddStretchedRect(gameplay, "PlayerInputPannel").Object();
  // Made before the sticks because they take it. The movement joystick and the hidden shot
  // controls share this one, while the tap buttons get a decider of another type on the same
  // object.
  const auto& sticks = input.Add<TutorialJoystickDecider>();
  ui.leftJoystick = AddMovementJoystick(input, sticks).Object();
  const TapButtons taps = AddTapButtons(input, input.Add<P1::JoystickDecider>());
  ui.rightJoystick = taps.root;
  ui.leftShot = taps.left;
  ui.rightShot = taps.right;
  const ShotControls shotControls = AddHiddenShotControls(input, sticks);

  // Added after the controls, so that the video, the box and the guides lie over them.
  SceneObject& instructions = AddStretchedRect(gameplay, "Instructions").Object();
  AddHintVideo(instructions);
  AddInstructionBox(instructions, ui);
  AddGuides(instructions, ui);
  return shotControls;
}

}  // namespace content
