#pragma once

#include "core/singleton.h"
#include "engine/graphics/camera.h"
#include "engine/tween/tween.h"

namespace Corvane::P2::Onboarding {

/// Moves the main camera, which must stand at the top level of the scene, from pose to pose as the
/// stages change, and follows the hit ball. Its first move ends stage 1.
///
/// A pose is a position, Euler angles and a vertical field of view, both in degrees.
class TutorialCamera final : public Singleton<TutorialCamera> {
 public:
  /// Before the sight screen.
  engine::Vec3 startPosition{0, 2.2f, -20};
  engine::Vec3 startEulerRotation{0, 180, 0};
  float startFov = 67;

  engine::Vec3 endPosition1{0, 5.1f, -11};
  engine::Vec3 endEulerRotation1{6.2f, 180, 0};
  float endFov1 = 55;
  float duration1 = 2;

  /// The whole crease, for the walks.
  engine::Vec3 endPosition2{0, 1.5f, 5.4f};
  engine::Vec3 endEulerRotation2{10, 180, 0};
  float endFov2 = 40;
  float duration2 = 3;

  /// Behind the bowler.
  engine::Vec3 endPosition5_1{0, 3.15f, 21.2f};
  engine::Vec3 endEulerRotation5_1{13.5f, 180, 0};
  float endFov5_1 = 26;

  /// Close on the batsman, for the shots.
  engine::Vec3 endPosition7{0, 2.05f, 7};
  engine::Vec3 endEulerRotation7{9, 180, 0};
  float endFov7 = 20;

  TutorialCamera();

 private:
  struct Pose {
    engine::Vec3 position;
    engine::Vec3 euler;
    float fieldOfView;
  };

  void OnCreate() override;
  void OnAfterFrame() override;

  void TutorialStageStart_X(const Payload& stageMap);
  void TutorialBall2ContactWithBat();

  void StartStage1();
  void StartStage2();
  void StartStage5_1();
  void StartStage5_2();
  void StartStage6();
  void StartStage7() { CutTo(CloseUp()); }

  Pose CloseUp() const { return {endPosition7, endEulerRotation7, endFov7}; }
  void CutTo(const Pose& pose);
  /// `travel` eases the position, and `aim` the rotation and the field of view.
  engine::Tween MoveTo(const Pose& pose, float seconds, engine::Ease travel = engine::kDefaultEase,
                       engine::Ease aim = engine::kDefaultEase);

  engine::Ref<engine::Camera> mainCamera;
  bool canLookAtBall3 = false;
  engine::Ref<engine::SceneObject> ball3;
};

}  // namespace Corvane::P2::Onboarding
