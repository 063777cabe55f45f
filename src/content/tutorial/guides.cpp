/*
 * Builds the tutorial's lesson cards and the hands that act them out. Each guide is a hidden layer
 * over the whole panel with one card, filled from a `Lesson`; the ones that ask for a gesture also
 * get a `GestureHint`, which says where the finger starts and how far it drags. The two hands are
 * made once, outside the guides, and shared: the left one for walking, the right one for the
 * shots. Guides and hands are then stored in the controller's fields.
 */
#include "content/tutorial/guides.h"

#include "content/screens/batting_controls.h"
#include "content/theme/widgets.h"
#include "content/tutorial/gestures.h"
#include "screens/flourishes.h"
#include "tutorial/gesture_hint.h"

namespace content {

using namespace engine;
using namespace Corvane;

namespace {

struct Lesson {
  const char* name;
  const char* icon;
  const char* title;
  const char* text;
  /// Tasks that lie behind the player.
  int tasksDone;
};

constexpr int kTasks = 4;
constexpr Lesson kWelcome{"Guide2", "icons/bat", "This is you!",
                          "Four quick steps, and you are ready to bat.", 0};
constexpr Lesson kFirstWalk{"Guide3", "icons/target", "Walk to the circle",
                            "Drag the stick the way the arrows point.", 0};
constexpr Lesson kSecondWalk{"Guide4", "icons/target", "Now the other way",
                             "Let go, then drag the stick to the new circle.", 1};
constexpr Lesson kHitRight{"Guide5", "icons/ball", "Hit it to the right",
                           "The ball sits up. Tap the RIGHT button.", 2};
constexpr Lesson kHitLeft{"Guide6", "icons/ball", "Now to the left",
                          "This one is wide. Tap the LEFT button.", 3};
constexpr Lesson kSwipe{"Guide8", "icons/trophy", "Match time!",
                        "In a match you SWIPE as the ball arrives.", kTasks};

constexpr Vec2 kCardSize{600, 236};
constexpr float kMargin = 40;

/// A push of the movement joystick toward each target, and the swipe of a drive.
constexpr Vec2 kFirstPush{78, -92};
constexpr Vec2 kSecondPush{-98, 70};
constexpr Vec2 kDriveSwipe{0, -330};
/// From the middle of a button to where the finger lands and hides least of it.
constexpr Vec2 kFingerOffset{52, 26};

void AddProgress(SceneObject& card, int tasksDone) {
  constexpr float kPitch = 134;
  for (int task = 0; task < kTasks; ++task) {
    // With two tasks done the bars are green, green, gold and slate; with all four done none is
    // gold.
    const Colour colour = task < tasksDone    ? Palette::kGrass
                          : task == tasksDone ? Palette::kGold
                                              : Palette::kSlate;
    // Spreads the bars evenly about the card's middle, at -201, -67, 67 and 201. Each is 122 wide,
    // which leaves 12 units between neighbours.
    const float x = kPitch * (static_cast<float>(task) - (kTasks - 1) / 2.0f);
    AddBox(card, "Task", {{x, 32}, {kPitch - 12, 14}, Anchor::kBottom}, Flat(colour, 7));
  }
}

SceneObject& AddGuide(SceneObject& panel, const Lesson& lesson) {
  SceneObject& guide = AddStretchedRect(panel, lesson.name).Object();
  guide.Hide();
  // Measured from the top left corner with y up, this is (340, -158), which leaves a margin of 40
  // units above the card and to its left.
  const Vec2 middle = (kCardSize / 2.0f + kMargin) * Vec2{1, -1};
  SceneObject& card = AddCard(guide, "Card", {middle, kCardSize, Anchor::kTopLeft}, 36);
  card.Add<PopIn>();
  SceneObject& well = AddWell(card, "Well", {{-204, 20}, Vec2{128}}, 64);
  AddSprite(well, "Icon", {{}, Vec2{92}}, lesson.icon);
  AddLabel(card, "Title", {{78, 66}, {400, 60}}, Text::Left(Text::Heading(46, Palette::kGold)),
           lesson.title);
  AddLabel(card, "Text", {{78, -8}, {400, 88}}, Text::Left(Text::Wrapped(Text::Body(34))),
           lesson.text);
  AddProgress(card, lesson.tasksDone);
  return guide;
}

// A gesture without a drag is a tap, as in the two hitting lessons. `from` has to be measured from
// the corner to which `hand` is anchored: bottom left for the left hand, bottom right for the
// right one.
SceneObject& WithGesture(SceneObject& guide, const PointingHand& hand, Vec2 from, Vec2 drag = {}) {
  auto& hint = guide.Add<GestureHint>();
  hint.hand = hand.tip;
  hint.ripple = hand.ripple;
  hint.from = from;
  hint.drag = drag;
  return guide;
}

/// The match's three shot buttons as they will stand, with the track of a drive. Gives its start.
Vec2 AddSwipeDiagram(SceneObject& guide) {
  // A group of no size on the bottom right corner, so that the drive marker's position can be used
  // unchanged inside it. The right hand is anchored to the same corner, and so the start that is
  // returned suits its hint too. The group is added before the markers, which therefore lie over
  // the lane.
  SceneObject& track = AddGroup(guide, "SwipeTrack", {{}, {}, Anchor::kBottomRight});
  const Vec2 start = RectOf(AddShotMarkers(guide).drive.Object()).anchoredPosition;

  AddSwipeLane(track, start, kDriveSwipe);
  SceneObject& caption = AddPill(track, "SwipeCaption", {{start.x, 66}, {600, 84}});
  AddLabel(caption, "Text", {{}, {540, 60}}, Text::Heading(40), "Swipe from a shot button");
  return start;
}

}  // namespace

void AddGuides(SceneObject& panel, P2::Onboarding::TutorialUiController& ui) {
  SceneObject& guides = AddStretchedRect(panel, "Guides").Object();
  // Added after the guides, so that the hands lie over the cards and the swipe diagram.
  const PointingHand left = AddPointingHand(panel, "LeftThumb", Anchor::kBottomLeft);
  const PointingHand right = AddPointingHand(panel, "RightThumb", Anchor::kBottomRight);
  ui.leftThumb = left.tip.Object();
  ui.rightThumb = right.tip.Object();

  const Vec2 stick = kMovementJoystickPosition;
  ui.guide2 = AddGuide(guides, kWelcome);
  ui.guide3 = WithGesture(AddGuide(guides, kFirstWalk), left, stick, kFirstPush);
  ui.guide4 = WithGesture(AddGuide(guides, kSecondWalk), left, stick, kSecondPush);
  ui.guide5 = WithGesture(AddGuide(guides, kHitRight), right, kRightTapPosition + kFingerOffset);
  ui.guide6 = WithGesture(AddGuide(guides, kHitLeft), right, kLeftTapPosition + kFingerOffset);
  // Kept in a variable because the diagram is built inside this guide, and the hint needs the
  // start that the diagram gives.
  SceneObject& sendOff = AddGuide(guides, kSwipe);
  ui.guide8 = WithGesture(sendOff, right, AddSwipeDiagram(sendOff), kDriveSwipe);
}

}  // namespace content
