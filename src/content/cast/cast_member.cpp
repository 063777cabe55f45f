#include "content/cast/cast_member.h"

namespace content {

using namespace engine;

CastMember AddCastMember(SceneObject& root, const Outfit& outfit, SharedStateMachine machine) {
  SceneObject& body = root.AddChild("Body");
  const Figure figure = AddFigure(body, outfit);
  Animator& animator = root.Add<Animator>(std::move(machine));
  animator.SetRig({
      .neck = &figure[Bone::Neck],
      .head = &figure[Bone::Head],
      .leftArm = {&figure[Bone::LeftUpperArm], &figure[Bone::LeftForearm], &figure[Bone::LeftHand]},
      .rightArm = {&figure[Bone::RightUpperArm], &figure[Bone::RightForearm],
                   &figure[Bone::RightHand]},
  });
  // Multiples of the golden ratio spread any number of people evenly round a loop.
  animator.SetLoopOffset(glm::fract(0.618f * static_cast<float>(outfit.person)));
  return {root, animator, body, figure};
}

}  // namespace content
