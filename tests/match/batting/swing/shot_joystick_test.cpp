/*
 * Checks how the shot joystick turns the place of a press into left, right, up or nothing and
 * reshapes its pad to match, and how controls are hidden or dimmed by match events. The press
 * callback stores the direction it sees, which proves that the direction is settled before
 * listeners are told. The bands that decide a direction depend on the press before, so the order
 * of presses matters.
 */
#include "match/batting/swing/shot_joystick.h"

#include "match/batting/joystick_visibility.h"
#include "progress/global_variables.h"
#include "support/canvas_test.h"

namespace Corvane::P2 {
namespace {

using namespace engine;

class ShotJoystickTest : public CanvasTest {
 protected:
  static constexpr Vec2 kRest{300, -100};

  ShotJoystickTest() {
    joystick.pad = AddRect(joystick.Object(), "Pad", kRest, {400, 400});
    joystick.handle = AddRect(joystick.pad->Object(), "Handle", {}, {50, 50});
    joystick.deadZone = 0.1f;
    joystick.onPress = [this] { directionAtPress = joystick.Direction(); };
    joystick.onRelease = [this] { ++releases; };
    RunFrames();
  }

  ShotJoystick& joystick = canvas.AddChild("Stick").Add<ShotJoystick>();
  Vec2 directionAtPress;
  int releases = 0;
};

TEST_F(ShotJoystickTest, WhereTheThumbLandsLaysOutThePadBeforeAnyoneHearsOfThePress) {
  // Row order is part of the data: (100, 100) means up here because the press before it was up.
  // Results are whole axes, not the finger's offset. A press straight up at x = 0 gives no
  // direction, and neither does (-10, 0), which is 0.05 of the radius of 200 and inside the dead
  // zone of 0.1.
  const struct {
    Vec2 offset, direction, size;
  } presses[] = {
      {{-100, 0}, {-1, 0}, {330, 600}},  {{0, -100}, {-1, 0}, {330, 600}},
      {{100, 20}, {1, 0}, {330, 600}},   {{10, 100}, {0, 1}, {600, 330}},
      {{100, 100}, {0, 1}, {600, 330}},  {{-100, 100}, {0, 1}, {600, 330}},
      {{100, -100}, {0, 0}, {400, 400}}, {{0, 100}, {0, 0}, {400, 400}},
      {{-10, 0}, {0, 0}, {400, 400}},
  };
  for (const auto& [offset, direction, size] : presses) {
    SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
    // The shape of a press outlasts its release, so the size is put back before the next one.
    joystick.pad->size = {400, 400};
    Down(0, kRest + offset);
    EXPECT_THAT(directionAtPress, IsNearPoint(direction));
    EXPECT_THAT(joystick.handle->CanvasPosition(), IsNearPoint(kRest + offset));
    Up(0);
    EXPECT_EQ(joystick.pad->size, size);
    EXPECT_EQ(joystick.pad->anchoredPosition, kRest);
  }
}

TEST_F(ShotJoystickTest, TheLastPressShapesTheBandsOfTheNext) {
  const Vec2 diagonal = kRest + Vec2{100, 100};
  Tap(kRest + Vec2{-100, 0});
  Tap(diagonal);
  EXPECT_THAT(directionAtPress, IsNearPoint(Vec2{1, 0}));
  // x is 1 because a press at exactly 0 would give no direction and so would not be an up press.
  Tap(kRest + Vec2{1, 100});
  Tap(diagonal);
  EXPECT_THAT(directionAtPress, IsNearPoint(Vec2{0, 1}));
}

TEST_F(ShotJoystickTest, ACompletedTutorialStagePutsThePadAwayWithoutARelease) {
  Down(0, kRest + Vec2{-100, 0});
  Publish(EventID::TUTORIAL_STAGE_COMPLETED);
  EXPECT_FALSE(joystick.pad->Object().IsShown());
  EXPECT_THAT(joystick.Direction(), IsNearPoint(Vec2{-1, 0}));
  EXPECT_EQ(releases, 0);

  // The event published after the destruction must no longer reach the stick; the test passes if
  // nothing breaks.
  joystick.Object().Destroy();
  RunFrames();
  Publish(EventID::TUTORIAL_STAGE_COMPLETED);
}

TEST_F(WorldTest, TheFirstLevelsLightFewerControlsAndAHitDimsThemAll) {
  std::array<Ref<CanvasGroup>, 4> groups;
  Build([&groups](SceneObject& panel) {
    for (auto& group : groups) group = panel.AddChild("Control").Add<CanvasGroup>();
    auto& shots = panel.Add<ShotJoystickVisibilityController>();
    shots.pullShot = groups[0];
    shots.cutShot = groups[1];
    shots.driveShot = groups[2];
    panel.Add<MovementJoystickVisibilityController>().movementJoystick = groups[3];
  });
  const auto lit = [&groups] {
    std::string marks;
    for (const auto& group : groups) marks += group->alpha == 1 ? 'X' : '.';
    return marks;
  };
  RunFrames();
  // The marks stand for pull, cut, drive and movement. The first level lights the drive alone, the
  // second adds movement and the third lights all four. The check at the top of a round also
  // covers the dimming by the hit of the round before.
  for (const char* expected : {"..X.", "..XX", "XXXX"}) {
    EXPECT_EQ(lit(), "....");
    Publish(EventID::EVENT_BOTH_READY_DELIVERY);
    EXPECT_EQ(lit(), expected);
    Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT);
    ++GlobalVariables::CurrentSelectedLevelIndex;
  }
}

}  // namespace
}  // namespace Corvane::P2
