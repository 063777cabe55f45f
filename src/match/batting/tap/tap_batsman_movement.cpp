/*
 * Lowers two objects in step with the batsman's walk and puts them back where they stood on the
 * first frame.
 */
#include "match/batting/tap/tap_batsman_movement.h"

#include <utility>

namespace Corvane::P1 {

using namespace engine;

namespace {

void SetHeight(SceneObject& object, float y) {
  const Vec3 position = object.Position();
  object.SetPosition({position.x, y, position.z});
}

}  // namespace

BatsmanMovement::BatsmanMovement(std::string joystickPath)
    : CreaseWalk(std::move(joystickPath), 0) {}

void BatsmanMovement::OnFirstFrame() {
  CreaseWalk::OnFirstFrame();
  defaultBatterSpherePos = batterSphere->Position();
  defaultBall2LookAtPos = ball2LookAtQuard->Position();
}

void BatsmanMovement::ResetBatsmanPosition() {
  CreaseWalk::ResetBatsmanPosition();
  batterSphere->SetPosition(defaultBatterSpherePos);
  ball2LookAtQuard->SetPosition(defaultBall2LookAtPos);
}

void BatsmanMovement::OnWalked(Vec3 position) {
  // Halfway to kMaxDepth the advance is 0.5, which puts batterSphere at -0.4 and ball2LookAtQuard
  // at 0.5. Only the heights are set here; x and z stay put.
  const float advance = position.z / kMaxDepth;
  SetHeight(*batterSphere, Lerp(0, -0.8f, advance));
  SetHeight(*ball2LookAtQuard, Lerp(0.8f, 0.2f, advance));
}

}  // namespace Corvane::P1
