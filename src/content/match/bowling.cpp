/*
 * Builds all that delivers a ball under one "Bowling" object, and returns the ball and the bowler.
 * The bowler's controller is given his body, release marker, animator and run-up clips; the ball's
 * controller is given an animator, a bank of flights and the objects that they move. A flight clip
 * carries the ball by moving its parent, while the bounce marker grows and shrinks on game events
 * of its own.
 */
#include "content/match/bowling.h"

#include "content/cast/bowler.h"
#include "content/cue.h"
#include "content/ground/ground_layout.h"
#include "content/ground/props.h"
#include "content/match/flights.h"
#include "core/corvane_strings.h"
#include "delivery/ball2_controller.h"
#include "delivery/bowler_controller.h"
#include "delivery/difficulty_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"

namespace content {
namespace {

using namespace engine;
using namespace Corvane;

/// Out of sight under the pitch, until the first delivery is announced.
constexpr Vec3 kMarkerAtRest{0, -1, 4};

SceneObject& AddBall(SceneObject& flight) {
  SceneObject& ball = flight.AddChild("Ball1");
  ball.tag = CorvaneStrings::Ball2Tag;
  // Kinematic, because the flight clip places the ball through its parent; gravity or a collision
  // would pull it off that path.
  ball.Add<RigidBody>().isKinematic = true;
  ball.Add<SphereCollider>(kBallRadius);
  // A flight comes right down to the ground, so it is the path of the ball's underside.
  AddBallModel(ball).SetLocalPosition(kUp * kBallRadius);
  return ball;
}

SceneObject& AddRunningBowler(SceneObject& bowling) {
  const Bowler bowler = AddBowler(bowling);
  bowler.member.root.Add<P2::BowlerAnimController>();

  static const auto runups = std::make_shared<const GenericAnimHolder>(RunupClips());
  auto& controller = bowling.Add<P2::BowlerController>();
  controller.bowler = bowler.member.root;
  controller.bowlerRightHandFinger = bowler.releaseMarker;
  controller.animator = bowler.member.animator;
  controller.runupAnims = runups;
  return bowler.member.root;
}

/// The marker springs up with each delivery, and is gone once it has nothing more to tell.
void AnimateMarker(SceneObject& marker) {
  marker.Add<Cue>(EventID::EVENT_BALL2_INPUT_RECEIVED, [&marker](const Payload&) {
    marker.SetLocalScale(Vec3{2.2f, 1, 2.2f});
    TweenScale(marker, Vec3{1}, 0.25f);
  });
  // A delivery that is hit can raise both events; the second then only shrinks the marker toward
  // the size that it already has or is nearing.
  for (const EventID event :
       {EventID::EVENT_BALL2_CONTACT_WITH_BAT, EventID::EVENT_OUTCOME_UPDATE}) {
    marker.Add<Cue>(event, [&marker](const Payload&) {
      TweenScale(marker, {0.001f, 1, 0.001f}, 0.15f);
    });
  }
}

}  // namespace

void EquipBowledBall(BowledBall& controller) {
  SceneObject& holder = controller.Object();
  controller.animator = holder.Add<Animator>(FlightMachine());
  controller.ball2Anims = FlightBank();
  // Flights store their positions relative to the release point, and this parent adds it back: a
  // key at minus `kReleasePoint.y` in height comes out on the ground, at 0.
  controller.ball2Parent = holder.AddChild("Ball2Parent", kReleasePoint);
  controller.ball2 = AddBall(controller.ball2Parent->AddChild(kFlightTarget));
  controller.bounceIndicatorParent = holder.AddChild("BounceMarker", kMarkerAtRest);
  AddBounceMarkerModel(*controller.bounceIndicatorParent);
}

Bowling AddBowling(SceneObject& parent, std::function<int()> ballsCompletedInOver) {
  SceneObject& bowling = parent.AddChild("Bowling");
  bowling.Add<DifficultyManager>().ballsCompletedInOver = std::move(ballsCompletedInOver);
  SceneObject& bowler = AddRunningBowler(bowling);

  SceneObject& bowledBall = bowling.AddChild("BowledBall");
  auto& controller = bowledBall.Add<P1::Ball2Controller>();
  EquipBowledBall(controller);
  // Has to follow `EquipBowledBall`, which creates the marker and puts it in the controller.
  AnimateMarker(*controller.bounceIndicatorParent);
  bowledBall.Add<Ball2AnimController>();
  return {*controller.ball2, bowler};
}

}  // namespace content
