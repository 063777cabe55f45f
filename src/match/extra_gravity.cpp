/*
 * Looks up the body once, then accelerates it downward at every physics step.
 */
#include "match/extra_gravity.h"

#include "engine/scene/scene_object.h"

namespace Corvane::P2 {

void ExtraGravity::OnFirstFrame() { rb = Object().Get<engine::RigidBody>(); }

void ExtraGravity::OnPhysicsStep() { rb->Accelerate(-engine::kUp * ballGravity); }

}  // namespace Corvane::P2
