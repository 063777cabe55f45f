/*
 * Assembles a match by adding objects to one scene in a deliberate order. Later steps need what
 * earlier ones return: the bowling supplies the bowled ball, the hit ball's setup takes that ball,
 * and the fielding takes both balls, the dummy and the batsman. The batting option is used twice,
 * for the batsman and for the launch multiplier.
 */
#include "content/cast/bystanders.h"
#include "content/ground/ground_layout.h"
#include "content/ground/stadium.h"
#include "content/match/bowling.h"
#include "content/match/caught_ball.h"
#include "content/match/cheering.h"
#include "content/match/fielding.h"
#include "content/match/hit_ball.h"
#include "content/match/match_camera.h"
#include "content/match/swing_batting.h"
#include "content/match/tap_batting.h"
#include "content/match/wickets.h"
#include "content/scenes/scenes.h"
#include "match/ball3_controller.h"
#include "match/extra_gravity.h"
#include "match/haptics_manager.h"
#include "match/pavonix_sound_manager.h"
#include "match/scoring/game_cycle_manager.h"
#include "match/scoring/game_over_tracker.h"
#include "match/scoring/score_tracker.h"
#include "match/sight_screen_controller.h"

namespace content {

using namespace engine;
using namespace Corvane;

namespace {

void AddGround(SceneObject& scene) {
  const Stadium stadium = AddStadium(scene);
  stadium.sightScreenText.Add<SightScreenController>();
  AddCheering(stadium.root);
  AddGroundColliders(scene);
  AddWickets(scene);
  AddUmpire(scene);
  // Only the match passes him on to be made to run; the tutorial adds the same figure as an
  // onlooker.
  LetNonStrikerRun(AddNonStriker(scene));
}

// Any model other than Tap gets the swing batsman.
SceneObject& AddBatsman(SceneObject& scene, BattingModel model) {
  return model == BattingModel::Tap ? AddTapBatsman(scene) : AddSwingBatting(scene).batsman;
}

// Fills in the pitch centre, the hit ball and the dummy, which BuildMatchScene dereferences for
// the fielders.
P2::Ball3Controller& AddBallInPlay(SceneObject& scene, BattingModel model,
                                   SceneObject& bowledBall) {
  auto& controller = scene.AddChild("Ball3Controller").Add<P2::Ball3Controller>();
  controller.pitchCentre = scene.AddChild("PitchCentre", kPitchCentre);
  controller.ball3 = AddHitBall(scene);
  // Has to be chosen by the same model as the batsman, since each way of batting has its own
  // launch value.
  controller.multiplier = model == BattingModel::Tap ? kTapLaunch : kSwingLaunch;
  controller.ball3->Add<P2::ExtraGravity>().ballGravity = kMatchExtraGravity;
  controller.ball3->Add<P2::Ball3CollisionController>();
  // Needs `ball3` to be set already, as the dummy is built from both the bowled and the hit ball.
  controller.ball3Dummy = AddCaughtBall(scene, bowledBall, *controller.ball3);
  return controller;
}

void AddSoundAndHaptics(SceneObject& scene) {
  auto& sound = scene.AddChild("SoundManager").Add<P2::Onboarding::PavonixSoundManager>();
  sound.crowd2_3Reaction = AudioClip::Load("crowd2_3Reaction");
  sound.crowd6Reaction = AudioClip::Load("crowd6Reaction");
  sound.crowdClap = AudioClip::Load("crowdClap");
  sound.stadiumAmbience = AudioClip::Load("stadiumAmbience");
  sound.crowdOh = AudioClip::Load("crowdOh");
  sound.bowlerRunup = AudioClip::Load("bowlerRunup");
  sound.shotSound = AudioClip::Load("shotSound");
  sound.thumpSound = AudioClip::Load("thumpSound");
  sound.stump = AudioClip::Load("stump");
  scene.AddChild("HapticsManager").Add<P2::HapticsManager>();
}

}  // namespace

void BuildMatchScene(SceneObject& scene, const GameOptions& options) {
  // First, so that the score is up to date for everyone else who hears of the same event.
  scene.AddChild("ScoreTracker").Add<ScoreTracker>();
  scene.AddChild("GameOverTracker").Add<P2::GameOverTracker>();

  AddGround(scene);
  // The counter is handed over uncalled, so no ball count is read while the scene is being built.
  const Bowling bowling = AddBowling(scene, ScoreTracker::GetBallsCompletedInCurrentOver);
  SceneObject& batsman = AddBatsman(scene, options.batting);
  // Comes after the bowling, whose ball it takes, and before the fielding, which takes its three
  // objects.
  const P2::Ball3Controller& hit = AddBallInPlay(scene, options.batting, bowling.ball2);
  AddFielding(scene, {.pitchCentre = *hit.pitchCentre,
                      .batsman = batsman,
                      .bowledBall = bowling.ball2,
                      .hitBall = *hit.ball3,
                      .dummyBall = *hit.ball3Dummy});
  AddMatchCamera(scene);
  AddSoundAndHaptics(scene);

  // Last, so that everyone has had his first frame when the innings starts.
  scene.AddChild("GameCycleManager").Add<P2::GameCycleManager>();
}

}  // namespace content
