#include "content/match/swing_batting.h"

#include "content/cast/batsman.h"
#include "content/ground/ground_layout.h"
#include "content/match/bat_rig.h"
#include "content/match/bat_rig_zones.h"
#include "match/batting/swing/bat_collision_controller.h"
#include "match/batting/swing/swing_batsman.h"

namespace content {
namespace {

using namespace engine;
using namespace Corvane::P2;

/// Along the blade from its middle. Only a ball that is jammed against the handle is nearer the
/// top, which hits less hard.
constexpr float kTopOfTheBat = -0.7f;
constexpr float kBottomOfTheBat = 0.1f;

/// A way for the ball to go, in degrees: round from the bowler toward the off side, and upward.
struct Heading {
  float bearing;
  float elevation;
};

/// Pops up wide of the keeper: a catch if there is a slip or a point, and safe in the first levels,
/// which have neither.
constexpr Heading kOutsideEdge{138, 58};
/// Loops away just behind square leg.
constexpr Heading kTopEdge{-108, 32};
/// Is squeezed into the ground and trickles up the pitch.
constexpr Heading kInsideEdge{-15, -70};

/// An object whose up axis points that way.
SceneObject& AddDirection(SceneObject& mount, std::string name, Heading heading) {
  SceneObject& object = mount.AddChild(std::move(name));
  object.SetLocalEuler({90 - heading.elevation, heading.bearing, 0});
  return object;
}

void AddContact(const BatRig& rig, SceneObject& follower) {
  auto& contact = rig.blade.Add<BatCollisionController>();
  contact.bat = rig.blade;
  contact.cutShotFollowerObj = follower;
  contact.batTopRef = rig.blade.AddChild("BatTop", kForward * kTopOfTheBat);
  contact.batBottomRef = rig.blade.AddChild("BatBottom", kForward * kBottomOfTheBat);
  contact.driveDirectionOE = AddDirection(rig.mount, "OutsideEdge", kOutsideEdge);
  contact.pullsDirectionOE = AddDirection(rig.mount, "TopEdge", kTopEdge);
  contact.directionIE = AddDirection(rig.mount, "InsideEdge", kInsideEdge);
  contact.directionCutsPerfectShot = rig.blade.AddChild("OffTheFace");
  contact.directionCutsPerfectShot->SetLocalEuler({0, 0, 180});
}

}  // namespace

SwingBatting AddSwingBatting(SceneObject& parent) {
  SceneObject& root = parent.AddChild("Batsman", {0, 0, kBatsmanMarkZ});
  const SwingBatsman batsman = AddSwingBatsman(root);
  batsman.body.Add<BatsmanController>();
  LetStrikerRun(batsman.body);

  auto& walk = root.Add<BatsmanMovement>();
  walk.batsmanParent = root;
  walk.animator = batsman.animator;
  walk.moveSpeed = kWalkingSpeed;

  auto& bat = root.Add<BatController>();
  bat.animator = batsman.animator;
  const BatRig rig = AddBatRig(root, bat);

  SceneObject& zones = rig.mount.AddChild("ShotZones");
  zones.Add<FakeColliderController>();
  auto& windows = zones.Add<SwingWindows>();
  windows.bat = bat;
  AddShotZones(zones, windows);
  AddContact(rig, zones);
  return {root};
}

}  // namespace content
