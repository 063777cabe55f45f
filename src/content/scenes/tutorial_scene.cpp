#include "content/cast/bystanders.h"
#include "content/cast/fielder.h"
#include "content/cast/keeper.h"
#include "content/ground/ground_layout.h"
#include "content/ground/props.h"
#include "content/ground/stadium.h"
#include "content/match/bat_rig.h"
#include "content/match/hit_ball.h"
#include "content/match/tap_batting.h"
#include "content/scenes/scenes.h"
#include "content/tutorial/practice_balls.h"
#include "content/tutorial/tutorial_canvas.h"
#include "content/tutorial/walk_aids.h"
#include "core/scenes/scene_object_loader.h"
#include "tutorial/joystick_batting/tutorial_bat_collider.h"
#include "tutorial/joystick_batting/tutorial_bat_controller.h"
#include "tutorial/joystick_batting/tutorial_controls.h"
#include "tutorial/tutorial_batsman_controller.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_haptics_manager.h"
#include "tutorial/tutorial_sight_screen_controller.h"
#include "tutorial/tutorial_sound_manager.h"

namespace content {

using namespace engine;
using namespace Corvane;
using namespace Corvane::P2::Onboarding;

namespace {

/// The first ball stops at the batsman's shoulder, where it does not hide his face.
constexpr int kFirstBallLine = 7;
constexpr int kFirstBallBand = 2;
/// Both shots fly away from here, through the ball: the first to the right of the picture and the
/// second to the left.
constexpr Vec3 kHitOrigin{0.1f, 0.8f, -0.15f};

/// Clear of the camera's paths, and of the two shots.
constexpr Vec3 kFielderPlaces[] = {{9.2f, 0, 2.1f}, {-9.2f, 0, 2.1f}, {7.8f, 0, 14}, {-6, 0, 15}};

/// Gives the joystick bat's hit about the pace of a tapped one.
constexpr float kJoystickBatSpeed = 15;

void BuildStadium(SceneObject& ground) {
  AddStadium(ground).sightScreenText.Add<TutorialSightScreenController>();
  AddGroundColliders(ground);
  AddStumpsModel(ground.AddChild("BattingWicket", kBattingStumps));
  AddStumpsModel(ground.AddChild("BowlingWicket", kBowlingStumps));
}

/// They take no part.
void AddOnlookers(SceneObject& scene) {
  AddUmpire(scene);
  AddNonStriker(scene);
  AddKeeper(scene).root.SetLocalPosition(kKeeperPlace);
  for (int number = 0; const Vec3& place : kFielderPlaces) {
    AddFielder(scene, number++).root.SetLocal({place, LookRotation(-place)});
  }
}

SceneObject& AddBatsman(SceneObject& scene) {
  SceneObject& root = scene.AddChild("Batsman");
  const ClipBatsman batsman = AddClipBatsman(root);
  auto& controller = batsman.body.Add<P1::TutorialBatsmanController>();
  WireTapBatsman(batsman, controller, root.Add<TutorialBatsmanMovement>());
  // Not the match's, which sinks with the walk: the shots must not depend on where that ended.
  controller.ball2LookAtObj = root.AddChild("PracticeHitOrigin", kHitOrigin);
  controller.contactZoneRight_5 = std::to_string(kFirstBallLine) + std::to_string(kFirstBallBand);
  controller.ball2ContactPos_5 = ContactZoneCentre(kFirstBallLine, kFirstBallBand);
  // The shot whose bat passes through the place where the second ball hangs.
  controller.contactZoneLeft_6 = "22";
  return root;
}

/// A second batsman, played with the shot joystick. No stage shows him or his controls.
void AddJoystickBatting(SceneObject& scene, const ShotControls& controls, SceneObject& hitBall) {
  SceneObject& root = scene.AddChild("JoystickBatting");
  root.Hide();
  auto& bat = root.Add<TutorialBatController2>();
  bat.joystick = controls.joystick;
  bat.angleRef = controls.swipeReference;
  bat.animator = AddSwingBatsman(root).animator;
  SceneObject& blade = AddBatRig(root, bat).blade;
  bat.frameCountRatio = TutorialBatController2::kFramesPerSwipeSample;

  auto& contact = blade.Add<TutorialBatCollider>();
  contact.bat = blade;
  contact.ball3 = hitBall;
  contact.batSpeed = kJoystickBatSpeed;
}

void AddCamera(SceneObject& scene) {
  scene.AddChild("MainCamera").Add<Camera>();
  auto& camera = scene.AddChild("TutorialCamera").Add<TutorialCamera>();
  // High enough for the arrow and the targets on the ground to be read.
  camera.endPosition2 = {0, 2.5f, 5.5f};
  camera.endEulerRotation2 = {17.5f, 180, 0};
  camera.endFov2 = 40;
  // He stands to the leg side of his mark, and must not swing under the video or the buttons.
  camera.endPosition7.x = -0.3f;
}

void AddSoundAndHaptics(SceneObject& scene) {
  auto& sound = scene.AddChild("SoundManager").Add<TutorialSoundManager>();
  sound.stadiumAmbience = AudioClip::Load("tutorialAmbience");
  sound.crowd2_3Reaction = AudioClip::Load("crowd2_3Reaction");
  sound.crowd6Reaction = AudioClip::Load("crowd6Reaction");
  sound.shotSound = AudioClip::Load("shotSound");
  sound.stageComplete = AudioClip::Load("stageComplete");
  scene.AddChild("HapticsManager").Add<TutorialHapticsManager>();
}

}  // namespace

void BuildTutorialScene(SceneObject& scene, const GameOptions&) {
  auto& loader = scene.AddChild("SceneObjectLoader").Add<SceneObjectLoader>();
  loader._objectDictionary[OnboardingObjects::Stadium].gameObject = {"Ground", BuildStadium};

  AddOnlookers(scene);
  AddPracticeDelivery(scene, ContactZoneCentre(kFirstBallLine, kFirstBallBand));
  SceneObject& hitBall = AddPracticeHitBall(scene);
  AddWalkAids(scene, AddBatsman(scene));
  AddJoystickBatting(scene, AddTutorialCanvas(scene), hitBall);
  AddCamera(scene);
  AddSoundAndHaptics(scene);

  // Last, so that every actor has had his first frame when stage 1 is announced.
  scene.AddChild("TutorialController").Add<P1::Onboarding::TutorialController>();
}

}  // namespace content
