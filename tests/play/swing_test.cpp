/*
 * Bowls chosen balls in the nets and swipes at them with a simulated finger, then checks the
 * contact, its direction and force, and the outcome of the ball. Each swipe is timed from the
 * release of the ball, so that a test can be early or late by hundredths of a second. Finger 1
 * works the bat and finger 0 the walking stick. The remaining tests cover which colliders a press
 * arms, and how far the batsman may walk.
 */
#include <cmath>

#include "engine/graphics/camera.h"
#include "match/batting/swing/shot_zones.h"
#include "play/nets_test.h"

namespace {

using namespace Corvane;
using namespace engine;
using enum FakeCollisionType;

// Medium-paced balls, which reach the batsman this long after their release.
constexpr const char* kStraightBall = "0_1_43";
constexpr const char* kWideBall = "0_1_23";
constexpr const char* kYorker = "0_1_57";
constexpr float kArrival = 0.87f;

/// An even drag from the middle of one of the HUD's shot markers, in pixels.
struct Swipe {
  const char* marker;
  Vec2 travel;
  float seconds = 0.3f;
  /// How much later than ideal it is made. Ideally it is three fifths done as the ball arrives.
  float delay = 0;
};

const Swipe kDrive{"DriveShot", {0, 350}};
const Swipe kPull{"PullShot", {350, 0}};
// The cut is made 0.06 seconds later than the ideal that suits the drive.
const Swipe kCut{"CutShot", {-350, 0}, 0.3f, 0.06f};

// Adds to the delay that the swipe already has; the argument is a copy, so the shared constants
// stay as they are.
Swipe Delayed(Swipe swipe, float seconds) {
  swipe.delay += seconds;
  return swipe;
}

/// Degrees from the bowler toward the off side.
float Bearing(Vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); }
// Zero is level with the ground and 90 straight up, so a ball driven downward has a negative
// elevation.
float Elevation(Vec3 way) { return 90 - AngleBetween(way, kUp); }

class Swing : public NetsTest {
 protected:
  Swing() { EnterNets(6); }

  /// Plays one delivery to its end, holding the bat where the swipe leaves it until then.
  void Play(const char* key, const Swipe& swipe) {
    // The order matters: the ball is released first, and every wait below is counted from that
    // moment.
    Bowl(key);
    const Vec2 press = game->MiddleOf(swipe.marker);
    game->Down(1, press);
    // For a swipe of 0.3 seconds without delay this waits 0.87 - 0.18 = 0.69 seconds, which leaves
    // the finger 60% of the way along when the ball arrives.
    game->Wait(kArrival - 0.6f * swipe.seconds + swipe.delay);
    // The 0.02 seconds added let the finger reach the end of its travel even if the frames do not
    // divide the swipe evenly.
    for (float time = kFrameSeconds; time < swipe.seconds + 0.02f; time += kFrameSeconds) {
      game->Move(1, Lerp(press, press + swipe.travel, time / swipe.seconds));
      game->Step();
    }
    // The finger is lifted only after the delivery is over, because the release disarms the bat.
    game->Await(EventID::EVENT_END_OF_DELIVERY);
    game->Up(1);
    game->Step();
  }

  BallContactPayload Hit(const char* key, const Swipe& swipe) {
    Play(key, swipe);
    EXPECT_EQ(contacts.size(), 1u);
    // The expectation above does not stop the test, so `at` is used to throw when there was no
    // contact.
    return contacts.at(0);
  }

  // The controller keeps the zone of the latest contact, so this is read after a hit and says
  // nothing about a miss.
  static FakeCollisionType Zone() {
    return P2::FakeColliderController::instance->fakeCollisionType;
  }

  void Walk(Vec2 pixels, float seconds) {
    game->Down(0, game->MiddleOf("FixedJoystick_PlayerMovement") + pixels);
    game->Wait(seconds);
    game->Up(0);
    game->Step();
  }
};

TEST_F(Swing, EachShotGoesItsOwnWayAndASlantSteersOrLoftsIt) {
  const struct {
    const char* what;
    const char* key;
    Swipe swipe;
    // Both ranges are in degrees and leave out their ends. Negative bearings are on the leg side,
    // positive ones on the off side.
    Vec2 bearings;
    Vec2 elevations;
  } shots[] = {
      {"drive", kStraightBall, kDrive, {-15, 15}, {-10, 20}},
      {"cover drive", kStraightBall, {"DriveShot", {-240, 330}}, {20, 45}, {-10, 30}},
      {"on drive", kStraightBall, {"DriveShot", {240, 330}}, {-45, -15}, {-10, 20}},
      {"lofted drive", kStraightBall, Delayed(kDrive, -0.08f), {-15, 15}, {25, 45}},
      {"pull", kStraightBall, kPull, {-90, -25}, {-1, 1}},
      {"lofted pull", kStraightBall, {"PullShot", {320, -320}}, {-90, -20}, {20, 40}},
      {"cut", kWideBall, kCut, {50, 100}, {-1, 1}},
      {"lofted cut", kWideBall, {"CutShot", {-320, -320}, 0.3f, 0.06f}, {50, 110}, {20, 40}},
  };
  const auto within = [](Vec2 range) {
    return testing::AllOf(testing::Gt(range.x), testing::Lt(range.y));
  };
  for (const auto& shot : shots) {
    SCOPED_TRACE(shot.what);
    const Vec3 way = Hit(shot.key, shot.swipe).direction;
    EXPECT_THAT(Bearing(way), within(shot.bearings));
    EXPECT_THAT(Elevation(way), within(shot.elevations));
  }
}

// Moves the same drive earlier and later: 0.06 seconds early still finds the middle, 0.25 early
// only an edge for a single.
TEST_F(Swing, TimingDecidesBetweenTheMiddleTheEdgesAndAMiss) {
  Hit(kStraightBall, Delayed(kDrive, -0.06f));
  EXPECT_EQ(Zone(), FC_Drives);
  EXPECT_THAT(outcome, testing::AnyOf(4, 6));

  Hit(kStraightBall, Delayed(kDrive, -0.25f));
  EXPECT_EQ(Zone(), FC_IE);
  EXPECT_EQ(outcome, 1);

  // An edge's direction is half a unit long here, so it must not be taken for a unit vector.
  EXPECT_NEAR(glm::length(Hit(kWideBall, Delayed(kDrive, 0.12f)).direction), 0.5f, 1e-3f);
  EXPECT_EQ(Zone(), FC_Dirves_OE);

  // Too late, too early and the wrong shot all miss, and a missed yorker costs the wicket. `Play`
  // is used because `Hit` demands a contact.
  for (const Swipe& swipe : {Delayed(kDrive, 0.25f), Delayed(kDrive, -0.25f), kPull}) {
    Play(kYorker, swipe);
    EXPECT_THAT(contacts, testing::IsEmpty());
    EXPECT_EQ(outcome, OutcomePayload::kWicket);
  }
}

TEST_F(Swing, AFlickOfTheMouseHasSeveralFramesInWhichToFindTheMiddle) {
  // The whole swipe lasts 0.1 seconds, yet starts that lie 0.06 seconds apart must all meet the
  // ball in the middle.
  for (const float delay : {-0.05f, -0.02f, 0.01f}) {
    Hit(kStraightBall, {"DriveShot", {0, 500}, 0.1f, delay});
    EXPECT_EQ(Zone(), FC_Drives) << delay;
  }
}

// The press comes 0.87 - 0.06 - 0.4 = 0.41 seconds after the release and the thumb stops at 0.51,
// well before the ball arrives at 0.87.
TEST_F(Swing, ABatHeldInTheMiddleOfItsSwingOnlyBlocks) {
  // The thumb stops where a timed drive meets the ball, but a third of a second too soon.
  Hit(kStraightBall, {"DriveShot", {0, 250}, 0.1f, -0.4f});
  EXPECT_EQ(Zone(), FC_IE);
  EXPECT_LE(outcome, 1);
}

TEST_F(Swing, AFasterSwipeAndAFasterBallBothHitHarder) {
  const float brisk = Hit(kStraightBall, Delayed(kDrive, -0.04f)).force;
  EXPECT_FLOAT_EQ(brisk, 1.5f * 1.2f * 1.4f);
  // The same travel takes 1.4 seconds here. Its first 60% lasts 0.84, which only just fits into
  // the 0.87 before the ball arrives.
  EXPECT_LT(Hit(kStraightBall, {"DriveShot", kDrive.travel, 1.4f}).force, brisk);
  // The faster ball arrives sooner, so the swipe starts 0.09 seconds earlier than the brisk one.
  // Only the middle factor differs, 1.4 against 1.2, which raises the force from 2.52 to 2.94.
  EXPECT_FLOAT_EQ(Hit("24_1_43", Delayed(kDrive, -0.13f)).force, 1.5f * 1.4f * 1.4f);
}

TEST_F(Swing, ABatThatIsNotSwungHitsNothing) {
  for (const char* key : {"0_1_37", "0_1_41", "0_1_43", "0_1_53", "0_1_45"}) {
    SCOPED_TRACE(key);
    Bowl(key);
    game->Await(EventID::EVENT_END_OF_DELIVERY);
    EXPECT_THAT(contacts, testing::IsEmpty());
  }
  // A press that never moves arms the shot but gives the bat no swing, so it must not count as a
  // hit either.
  Play(kStraightBall, {"DriveShot", {}});
  EXPECT_THAT(contacts, testing::IsEmpty());
}

TEST_F(Swing, ThePressArmsOneShotAndTheReleasePutsTheBatToRest) {
  const P2::BatController& bat = *P2::BatController::Instance;
  // Reads the colliders afresh at each call, in the order in which the `live` lists below are
  // written.
  const auto liveColliders = [&] {
    return std::vector{bat.batCollider->IsEnabled(), bat.pullColliders[1]->IsShown(),
                       bat.cutCollider->IsShown(), bat.driveCollider->IsShown()};
  };
  const struct {
    const char* marker;
    // The pull switches the bat's own collider off, while the cut and the drive keep it on beside
    // theirs.
    std::vector<bool> live;
    Vec2 blend;
  } shots[] = {
      {"PullShot", {false, true, false, false}, {-1, 0}},
      {"CutShot", {true, false, true, false}, {1, 0}},
      {"DriveShot", {true, false, false, true}, {0, 1}},
  };
  const Vec3 hands = bat.batsmanCenter->Position();
  for (const auto& shot : shots) {
    SCOPED_TRACE(shot.marker);
    const Vec2 press = game->MiddleOf(shot.marker);
    game->Down(1, press);
    game->Step();
    EXPECT_EQ(liveColliders(), shot.live);

    game->Move(1, press + Vec2{80, 80});
    game->Step();
    EXPECT_NE(bat.batsmanCenter->Position(), hands);
    game->Up(1);
    game->Step();
    EXPECT_THAT(liveColliders(), testing::Each(false));
    EXPECT_EQ(bat.batsmanCenter->Position(), hands);
    // The release returns the hands and disarms the colliders, but the blend keeps the value of
    // the shot just played.
    EXPECT_EQ(bat.animator->Parameter("UpperBlendX"), shot.blend.x);
    EXPECT_EQ(bat.animator->Parameter("UpperBlendY"), shot.blend.y);
  }
}

TEST_F(Swing, ABallThatHasBrokenTheWicketCannotBeHit) {
  Bowl(kStraightBall);
  game->Publish(EventID::EVENT_ON_FAKE_COLLIDER_TRIGGERED, FC_Drives);
  // A middled drive has just been reported, so the broken wicket is what must keep it from
  // becoming a contact.
  game->Publish(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, StumpsCollisionType::OffStump);
  // Were it left in its flight, it would now pass the bat.
  game->Where("Ball1").SetLocalPosition({});
  game->Await(EventID::EVENT_END_OF_DELIVERY);
  EXPECT_THAT(contacts, testing::IsEmpty());
}

TEST_F(Swing, HeWalksTheWayOfTheDragWithinHisCreaseAndStartsEachBallOnHisMark) {
  Bowl(kStraightBall);
  const SceneObject& batsman = game->Where("Batsman");
  const Vec3 mark = batsman.Position();
  Walk({100, 0}, 0.3f);
  EXPECT_GT(Camera::Main()->WorldToScreen(batsman.Position()).value().x,
            Camera::Main()->WorldToScreen(mark).value().x + 20);

  // Two seconds are enough to run into the limits. The two opposite drags end at opposite corners,
  // which shows a crease from -0.7 to 1 in x and from 0.45 to 2 in z.
  Walk({100, -100}, 2);
  EXPECT_LT(glm::distance(batsman.Position(), {-0.7f, 0, 0.45f}), 1e-4f);
  Walk({-100, 100}, 2);
  EXPECT_LT(glm::distance(batsman.Position(), {1, 0, 2}), 1e-4f);
  Bowl(kStraightBall);
  EXPECT_EQ(batsman.Position(), mark);
}

}  // namespace
