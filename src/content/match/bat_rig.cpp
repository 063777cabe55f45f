#include "content/match/bat_rig.h"

namespace content {
namespace {

using namespace engine;

/// A right-hander's hands hang a little to the off side of his mark.
constexpr Vec3 kMountPosition{0.15f, 0, 0};
constexpr Vec3 kHandsAtRest{0, 0.9f, 0};
constexpr float kHandsToMiddle = 0.45f;
constexpr Vec3 kMiddleSize{0.12f, 0.05f, 0.3f};

/// A whole swipe turns the blade through twice this, in radians. It is slow enough for most of a
/// swipe to send the ball in front of the wicket.
constexpr float kSwingRate = 0.9f;

/// Short, so that the face answers the end of a swipe and not its beginning.
constexpr int kFramesPerSwipeSample = 3;

BoxCollider& AddTrigger(SceneObject& object, Vec3 size) {
  auto& box = object.Add<BoxCollider>(size);
  box.isTrigger = true;
  return box;
}

SceneObject& AddShotCollider(SceneObject& blade, std::string name, Vec3 position = {}) {
  SceneObject& object = blade.AddChild(std::move(name), position);
  AddTrigger(object, kMiddleSize);
  object.Hide();
  return object;
}

}  // namespace

BatRig AddBatRig(SceneObject& batsmanRoot, Corvane::SwingBat& bat) {
  SceneObject& mount = batsmanRoot.AddChild("BatRig", kMountPosition);
  bat.batsmanCenter = mount.AddChild("BatsmanCentre", kHandsAtRest);
  bat.batEnd = bat.batsmanCenter->AddChild("BatEnd");
  bat.batPivot = bat.batsmanCenter->AddChild("BatPivot");
  bat.batPivotAdjuster = bat.batPivot->AddChild("BatPivotAdjuster");
  bat.batFace = bat.batPivotAdjuster->AddChild("BatFace");

  SceneObject& blade = bat.batFace->AddChild("Blade", kForward * kHandsToMiddle);
  bat.batCollider = AddTrigger(blade, kMiddleSize);
  bat.driveCollider = AddShotCollider(blade, "DriveCollider");
  bat.cutCollider = AddShotCollider(blade, "CutCollider");
  bat.pullColliders = {AddShotCollider(blade, "UpperPullCollider", kRight * -kMiddleSize.x / 2.0f),
                       AddShotCollider(blade, "LowerPullCollider", kRight * kMiddleSize.x / 2.0f)};

  bat.pullPivotOffset = 0;
  bat.height = 0;
  bat.offsetHeight = 0;
  bat.pullMultiplier = kSwingRate;
  bat.frameCountRatio = kFramesPerSwipeSample;
  return {mount, blade};
}

}  // namespace content
