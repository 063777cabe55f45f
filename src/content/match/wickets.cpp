/*
 * Stands a set of stumps at each end of the pitch. The bowling set is only a model, while the
 * batting set also gets its breaking animation and a trigger for each stump, whose handler is told
 * which stump it stands for.
 */
#include "content/match/wickets.h"

#include "content/cast/stump_breaks.h"
#include "content/ground/ground_layout.h"
#include "content/ground/props.h"
#include "engine/physics/collider.h"
#include "match/stumps.h"

namespace content {

using namespace engine;
using namespace Corvane;

namespace {

/// Beside the model and not on it, since the model's stumps fly away.
void AddStumpTrigger(SceneObject& wicket, StumpsCollisionType stump, float x) {
  // Half a stump up, so that a capsule centred here reaches from the ground to the stump's top.
  SceneObject& object = wicket.AddChild("StumpTrigger", {x, kStumpHeight / 2, 0});
  object.Add<CapsuleCollider>(kStumpRadius, kStumpHeight).isTrigger = true;
  object.Add<P2::StumpsCollisionHandler>().stumpsCollisionType = stump;
}

}  // namespace

void AddWickets(SceneObject& parent) {
  AddStumpsModel(parent.AddChild("BowlingWicket", kBowlingStumps));

  SceneObject& wicket = parent.AddChild("BattingWicket", kBattingStumps);
  wicket.Add<P2::Stumps_BatsmanController>().stumpsAnimator =
      AddStumpBreaks(AddStumpsModel(wicket));
  AddStumpTrigger(wicket, StumpsCollisionType::LegStump, -kStumpSpacing);
  AddStumpTrigger(wicket, StumpsCollisionType::MiddleStump, 0);
  AddStumpTrigger(wicket, StumpsCollisionType::OffStump, kStumpSpacing);
}

}  // namespace content
