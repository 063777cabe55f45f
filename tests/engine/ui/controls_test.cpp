/*
 * Plays fingers, keys and the wheel against buttons, toggles, joysticks and a paged view, and
 * checks what the controls report. The fixture's helpers wire callbacks that raise a click counter
 * or append words to a trail, so a test can tell both the number and the order of reports.
 * Positions are canvas units around the centre. State carries over between the steps of a test, so
 * their order matters.
 */
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/paged_scroll_view.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

class ControlsTest : public CanvasTest {
 protected:
  Button& AddButton(SceneObject& parent, Vec2 position) {
    auto& button = AddRect(parent, "Button", position, {200, 200}).Object().Add<Button>();
    button.onClick = [this] { ++clicks; };
    return button;
  }

  template <class Stick>
  Stick& AddStick(Vec2 position) {
    SceneObject& area = AddRect(canvas, "Stick", position, {400, 400}).Object();
    auto& stick = area.Add<Stick>();
    stick.pad = AddRect(area, "Pad", {}, {200, 200});
    stick.handle = AddRect(stick.pad->Object(), "Handle", {}, {50, 50});
    stick.onPress = [this] { trail += "down "; };
    stick.onRelease = [this] { trail += "up "; };
    return stick;
  }

  PagedScrollView& AddPages() {
    auto& view = canvas.AddChild("View").Add<PagedScrollView>();
    view.content = AddStretchedRect(view.Object(), "Content");
    view.pageCount = 3;
    view.pagePitch = 2000;
    return view;
  }

  int clicks = 0;
  std::string trail;
};

// One good tap is followed by presses that must not count: dragged off, cut short by lost focus,
// covered before the lift, made while covered, and made on a disabled button. The single check at
// the end catches a click from any of them.
TEST_F(ControlsTest, AButtonClicksOnlyWhenLiftedOnItUncoveredAndInteractable) {
  Button& button = AddButton(canvas, {});
  Tap({90, 90});
  EXPECT_EQ(clicks, 1);

  Down(0, {});
  Move(0, {300, 0});
  Up(0);

  Down(0, {});
  world->SetFocused(false);
  RunFrames();

  Down(0, {});
  auto& popup = canvas.AddChild("Popup").Add<PointerArea>();
  Up(0);
  Tap({});
  popup.Object().Destroy();

  button.interactable = false;
  Tap({});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TwoFingersLiftedTogetherClickOnce) {
  AddButton(canvas, {-300, 0});
  AddButton(canvas, {300, 0});
  Down(0, {-300, 0});
  Down(1, {300, 0});
  // This lift goes straight to the input without a frame of its own, so it is handled together
  // with the second one.
  world->input.PointerUp(0);
  Up(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleReportsClicksButNotWhatTheGameSets) {
  auto& toggle = canvas.AddChild("Toggle").Add<Toggle>();
  toggle.shownWhenOn = toggle.Object().AddChild("On");
  toggle.onToggle = [this](bool on) { trail += on ? "on " : "off "; };
  // Setting the state from code changes what is shown but adds no "off" to the trail.
  toggle.SetOn(false);
  EXPECT_FALSE(toggle.shownWhenOn->IsShown());
  Tap({});
  Tap({});
  EXPECT_EQ(trail, "on off ");
}

TEST_F(ControlsTest, EachJoystickKeepsItsOwnFingerWhereverItGoes) {
  world->input.windowSize = {1280, 720};
  auto& fixed = AddStick<FixedJoystick>({-500, 0});
  auto& floating = AddStick<FloatingJoystick>({500, 0});
  floating.deadZone = 0.2f;
  Down(0, {-450, 0});
  Down(1, {600, 100});
  // The floating pad has come to the finger at (600, 100), so this move is 10 of its radius of
  // 100. That 0.1 is inside the dead zone of 0.2.
  Move(1, {610, 100});
  EXPECT_THAT(fixed.Direction(), IsNearPoint(Vec2{0.5f, 0}));
  EXPECT_EQ(floating.Direction(), Vec2{});

  // A further finger on a stick that is already held is ignored, and its lift releases nothing.
  // The first finger then goes far beyond the pad, where the direction is held to length 1.
  Down(2, {-500, 100});
  Up(2);
  Move(0, {500, 0});
  Move(1, {600, 50});
  EXPECT_THAT(fixed.Direction(), IsNearPoint(Vec2{1, 0}));
  EXPECT_THAT(floating.handle->CanvasPosition(), IsNearPoint(Vec2{600, 50}));
  EXPECT_EQ(trail, "down down ");
}

TEST_F(ControlsTest, AJoystickThatHidesIsReleasedOnceAndForgetsTheFinger) {
  auto& stick = AddStick<FixedJoystick>({});
  Down(0, {100, 0});
  stick.Object().Hide();
  EXPECT_EQ(trail, "down up ");
  stick.Object().Show();
  // The finger is still down, but hiding ended its hold, so neither this move nor the later lift
  // reaches the stick.
  Move(0, {0, 100});
  EXPECT_EQ(stick.Direction(), Vec2{});
  Up(0);
  EXPECT_EQ(trail, "down up ");
}

TEST_F(ControlsTest, ArrowKeysStandInForAThumbButDoNotTakeTheStickFromOne) {
  auto& stick = AddStick<FixedJoystick>({});
  stick.followsArrowKeys = true;
  world->input.KeyDown("Left");
  RunFrames();
  EXPECT_THAT(stick.Direction(), IsNearPoint(Vec2{-1, 0}));
  world->input.KeyDown("Up");
  RunFrames();
  EXPECT_THAT(stick.Direction(), IsNearPoint(Vec2{-0.707f, 0.707f}));
  world->input.ReleaseAll();
  RunFrames();
  EXPECT_EQ(trail, "down up ");

  Down(0, {50, 0});
  // The key alone would give -1, so 0.5 shows that the thumb keeps the stick.
  world->input.KeyDown("Left");
  RunFrames();
  EXPECT_THAT(stick.Direction(), IsNearPoint(Vec2{0.5f, 0}));
}

TEST_F(ControlsTest, ADragFromAButtonTurnsThePageAndAWobbleStillClicks) {
  PagedScrollView& view = AddPages();
  AddButton(view.content->Object(), {});
  Down(0, {});
  Move(0, {-10, 0});
  Up(0);
  EXPECT_EQ(clicks, 1);

  // Each drag starts from the page the last one left. 80 is too short to turn a page but too long
  // for a click, 500 pulls against the first page, and the second -900 pulls against the last. A
  // long drag still turns a single page.
  const struct {
    float travel;
    int page;
  } drags[] = {{-80, 0}, {500, 0}, {-300, 1}, {-900, 2}, {-900, 2}, {300, 1}};
  for (const auto& [travel, page] : drags) {
    Down(0, {});
    Move(0, {travel, 0});
    Up(0);
    RunSeconds(1.5f);
    EXPECT_EQ(view.content->anchoredPosition.x, -2000.0f * page) << travel;
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TheWheelTurnsPagesUnlessAPopupCoversThem) {
  PagedScrollView& view = AddPages();
  // The two parts add up to 1.2 notches and must turn exactly one page: fractions are kept, but do
  // not each count as a turn.
  for (const float notches : {0.6f, 0.6f}) {
    world->input.TurnWheel(notches);
    RunFrames();
  }
  EXPECT_EQ(view.Page(), 1);
  canvas.AddChild("Popup").Add<PointerArea>();
  world->input.TurnWheel(1);
  RunFrames();
  EXPECT_EQ(view.Page(), 1);
}

}  // namespace
}  // namespace engine
