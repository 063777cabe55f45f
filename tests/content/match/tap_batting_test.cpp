/*
 * Drives a tap-controlled batsman through whole deliveries by publishing game events, then reads
 * the outcome from the recorded events, the animators and the markers. A delivery is announced
 * with its key, released, and given 0.3 seconds of flight before the tap is published; frames then
 * run until the ball is hit or has gone by. Batsman and ball are shared by the deliveries of one
 * test, so what one delivery leaves behind is still there when the next begins.
 */
#include "content/match/tap_batting.h"

#include "content/cast/bowler.h"

#include "content/match/bowling.h"
#include "delivery/ball2_controller.h"
#include "delivery/delivery_key.h"
#include "match/batting/tap/tap_batsman_controller.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace Corvane;
using namespace Corvane::P1;
using enum EventID;

constexpr EventID kLeft = EVENT_ON_LEFT_BUTTON_TAP;
constexpr EventID kRight = EVENT_ON_RIGHT_BUTTON_TAP;

class TapBattingTest : public WorldTest {
 protected:
  TapBattingTest() {
    Build([this](SceneObject& ground) {
      content::EquipBowledBall(ground.AddChild("BowledBall").Add<Ball2Controller>());
      root = content::AddTapBatsman(ground);
    });
    batsman = BatsmanController::Instance;
    RunFrames();
  }

  // Emptying the record first makes the contact count belong to this delivery alone; a contact
  // left from the one before would make Connects() count two and return false.
  void Announce(const std::string& key) {
    published.clear();
    Publish(EVENT_BOTH_READY_DELIVERY);
    Publish(EVENT_BALL2_INPUT_RECEIVED, key);
  }
  void Release() { Publish(EVENT_BOWLER_AT_RELEASE_FRAME, content::kReleasePoint); }
  void Bowl(const std::string& key) {
    Announce(key);
    Release();
    RunSeconds(0.3f);
  }

  /// Runs until the ball is hit or has gone by.
  bool Connects() {
    const SceneObject& ball = *Ball2Controller::Instance->ball2;
    while (ball.IsShown() && ball.Position().z > -1) RunFrames();
    return CountOf(EVENT_BALL2_CONTACT_WITH_BAT) == 1;
  }
  BallContactPayload Contact() const {
    return BallContactPayload::From(PayloadsOf(EVENT_BALL2_CONTACT_WITH_BAT).at(0));
  }
  SharedClip Shot() const { return batsman->batsmanAnimator->ClipIn(TapBatsman::STATE_SHOT); }
  std::string Markers() const {
    std::string shown;
    for (const auto& marker : batsman->batSphereMeshrenderer) shown += marker->visible ? 'o' : '-';
    return shown;
  }

  Ref<SceneObject> root;
  Ref<BatsmanController> batsman;
};

TEST_F(TapBattingTest, EveryDeliveryIsHitForwardByItsOwnSideAndNeverByTheOther) {
  for (const DeliveryKey& key : AllDeliveryKeys()) {
    if (key.variant != 1) continue;
    SCOPED_TRACE(key.Text());
    const bool offSide = key.line <= 4;

    Bowl(key.Text());
    Publish(offSide ? kRight : kLeft);
    ASSERT_FALSE(Connects());

    Bowl(key.Text());
    Publish(offSide ? kLeft : kRight);
    ASSERT_TRUE(Connects());
    const BallContactPayload hit = Contact();
    EXPECT_EQ(hit.force, 1.5f);
    EXPECT_GT(hit.direction.z, 0.3f);
    EXPECT_GT(hit.direction.y, 0);
    const Animator& bat = *batsman->batAnimator;
    // Contact is due 0.33 of the way through the clip. At progress 0.36, with a clip of 1 second
    // at speed 1, it comes 0.03 seconds late; dividing by the speed turns clip time into real
    // time.
    const float secondsLate = (bat.Progress() - 0.33f) * Shot()->length / bat.speed;
    EXPECT_NEAR(secondsLate, 0, 3 * kFrameSeconds);
  }
}

TEST_F(TapBattingTest, TheZoneAndTheSideChooseTheClipAndTheMarkers) {
  const struct {
    const char* key;
    EventID tap;
    int clip;
    const char* markers;
  } cases[] = {
      {"0_1_23", kLeft, 12, "ooooo-----"},
      {"0_1_23", kRight, 14, "-----ooooo"},
      {"0_1_65", kLeft, 25, "ooooo-----"},
      {"0_1_67", kRight, 6, "-----ooooo"},
  };
  for (const auto& shot : cases) {
    Bowl(shot.key);
    EXPECT_EQ(Markers(), "oooooooooo");
    Publish(shot.tap);
    EXPECT_EQ(Shot(), batsman->batsmanShotAnimations->At(shot.clip)) << shot.key;
    // One index serves the batsman's and the bat's clip lists, so the two must keep the same
    // order.
    EXPECT_EQ(batsman->batAnimator->ClipIn("1"), batsman->batsShotAnimations->At(shot.clip));
    EXPECT_EQ(Markers(), shot.markers);
  }
}

TEST_F(TapBattingTest, OnlyTheFirstTapAfterTheReleaseCounts) {
  Announce("0_1_23");
  // This tap comes before the release and is ignored, which leaves the left tap below as the first
  // that counts.
  Publish(kRight);
  Release();
  RunFrames();
  Publish(kLeft);
  Publish(kRight);
  EXPECT_TRUE(Connects());

  Bowl("0_1_23");
  Publish(kRight);
  Publish(kLeft);
  EXPECT_FALSE(Connects());
}

TEST_F(TapBattingTest, ABallAboveEveryBandSpendsTheTapWithoutAShot) {
  Bowl("0_1_45");
  root->SetPosition({0, 0, -3.2f});
  // The key is sent again because the batsman stood elsewhere when it was first announced.
  Publish(EVENT_BALL2_INPUT_RECEIVED, std::string("0_1_45"));
  Publish(kLeft);
  RunFrames();
  ASSERT_EQ(Ball2Controller::Instance->contactZone.size(), 3u);
  EXPECT_EQ(batsman->batsmanAnimator->StateName(), "Idle");
}

TEST_F(TapBattingTest, HeSwingsFasterTheFurtherHeHasWalked) {
  const std::pair<float, float> factors[] = {{0, 1},       {0.5f, 1.1f}, {1, 1.2f},
                                             {1.5f, 1.3f}, {1.6f, 1.4f}, {-0.1f, 1.4f}};
  for (const auto& [depth, factor] : factors) {
    Bowl("0_1_33");
    root->SetPosition({0, 0, depth});
    Publish(kLeft);
    const float remaining = Ball2Controller::Instance->GetTimeTillContactPoint();
    // With a clip of 1.2 seconds and 0.5 seconds left, the base speed is 1.2 * 0.33 / 0.5 = 0.792;
    // at depth 0.5 the factor 1.1 makes it 0.871. Depths past 1.5 and below 0 both get 1.4.
    EXPECT_NEAR(batsman->batsmanAnimator->speed, Shot()->length * 0.33f / remaining * factor, 1e-4f)
        << depth;
    EXPECT_EQ(batsman->batAnimator->speed, batsman->batsmanAnimator->speed);
  }
}

TEST_F(TapBattingTest, WalkingDownThePitchSinksTheSpheresUntilTheNextDelivery) {
  auto& walk = *root->Get<BatsmanMovement>();
  walk.fixedJoyStickBatsmanMovement = Spawn<FixedJoystick>();
  Publish(EVENT_ON_MOVEMENT_JOYSTICK_DOWN);
  root->SetPosition({0, 0, 1});
  RunFrames();
  EXPECT_FLOAT_EQ(walk.batterSphere->Position().y, -0.4f);
  EXPECT_FLOAT_EQ(walk.ball2LookAtQuard->Position().y, 0.5f);

  Publish(EVENT_BOTH_READY_DELIVERY);
  EXPECT_EQ(walk.batterSphere->Position(), Vec3(0));
  EXPECT_EQ(walk.ball2LookAtQuard->Position(), Vec3(0, 0.8f, 0));
}

}  // namespace
