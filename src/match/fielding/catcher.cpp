/*
 * Stores the shared objects, picks a band for a measured value, sets the gaze and hand goals, and
 * swaps the hit ball for the dummy.
 */
#include "match/fielding/catcher.h"

#include <algorithm>
#include <cmath>

namespace Corvane {

using namespace engine;

void Catcher::Init(SceneObject& batsmanObject, SceneObject& ball, SceneObject& dummy) {
  batsman = batsmanObject;
  ball3 = ball;
  ball3Dummy = dummy;
}

void Catcher::OnCreate() { animator = Object().Get<Animator>(); }

std::optional<int> Catcher::BandOf(float value, std::span<const float> upperEdges) {
  const auto edge = std::ranges::lower_bound(upperEdges, std::abs(value));
  // A size equal to an edge belongs to the band that the edge closes. With edges 0.776, 1.553 and
  // 2.33, a value of -1 gives band 2, and 2.5 gives none.
  if (edge == upperEdges.end()) return std::nullopt;
  return static_cast<int>(edge - upperEdges.begin()) + 1;
}

void Catcher::Watch(IkGoals& goals, const Ref<SceneObject>& ball, bool reaching) const {
  goals.LookAt(lookAtBatsman ? *batsman : *ball);
  if (lookAtBatsman || !reaching) return;
  goals.leftHand = goals.rightHand = {.position = ball->Position(),
                                      .rotation = ball->Rotation(),
                                      .positionWeight = 1,
                                      .rotationWeight = 1};
}

void Catcher::HoldBall() {
  ball3->Hide();
  ball3Dummy->SetParent(*rightFingerIndex);
  // Zeroed after the parenting, so that the offset is from the finger bone.
  ball3Dummy->SetLocalPosition({});
  ball3Dummy->Show();
}

}  // namespace Corvane
