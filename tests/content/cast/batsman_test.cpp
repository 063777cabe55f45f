/*
 * Checks the batsman's animation by measuring where his hands, feet and bat are in the world after
 * real frames have run. One test plays the prepared shot clips, while the others use the swinging
 * batsman, who has to reach a ball wherever it is and walk without sliding. The fixture's `mark`
 * is the object he is built under, and every measurement starts from it, so it must be set first.
 */
#include "content/cast/batsman.h"

#include "content/figures/bat.h"
#include "content/figures/protection.h"
#include "core/game_payloads.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace content;

class StrikerTest : public WorldTest {
 protected:
  Animator& AddSwinger() {
    Animator* animator = nullptr;
    mark = Build([&](SceneObject& root) { animator = &AddSwingBatsman(root).animator; });
    // Poses him once, so that a test can measure his stance straight away.
    RunFrames();
    return *animator;
  }

  Vec3 On(const char* part, Vec3 point = {}) const {
    return mark->FindDescendant(part)->PointToWorld(point);
  }
  Vec3 SweetSpot() const { return On("Bat", kForward * kSweetSpotOnBat); }

  /// How far the looser of the two gloves is from its place on the handle.
  float GripSlip() const {
    // The grip centre is given for the right hand, so its x is negated for the left, which is the
    // top hand.
    return std::max(glm::distance(On("LeftHand", sculpt::kGripCentre * Vec3(-1, 1, 1)),
                                  On("Bat", kForward * kTopHandOnBat)),
                    glm::distance(On("RightHand", sculpt::kGripCentre),
                                  On("Bat", kForward * kBottomHandOnBat)));
  }

  Ref<SceneObject> mark;
};

TEST_F(StrikerTest, EveryClipMeetsItsZoneAndKeepsBothHandsOnTheHandle) {
  std::optional<ClipBatsman> batsman;
  mark = Build([&](SceneObject& root) { batsman.emplace(AddClipBatsman(root)); });
  for (int clip = 0; clip < 30; ++clip) {
    SCOPED_TRACE(clip);
    // Each clip takes the place of clip "1", so the same trigger plays all 30. Body and bat have
    // separate animators and must be changed and fired together, or the hands would leave the
    // handle.
    batsman->animator.ReplaceClip("1", batsman->shotClips->At(clip));
    batsman->batAnimator.ReplaceClip("1", batsman->batClips->At(clip));
    batsman->animator.Fire("TriggerShot");
    batsman->batAnimator.Fire("TriggerShot");
    float miss = 1;
    for (int frame = 1; frame <= 200; ++frame) {
      RunFrames();
      ASSERT_LT(GripSlip(), 0.03f) << "frame " << frame;
      if (frame == 59 || frame == 60) {
        // The closer of the two frames counts. Clip 23, for example, is measured against
        // `ContactZoneCentre(3, 2)`.
        miss = std::min(miss, glm::distance(SweetSpot(), ContactZoneCentre(clip % 10, clip / 10)));
      }
    }
    EXPECT_LT(miss, 0.15f);
  }
}

TEST_F(StrikerTest, ASwingIsSeenToMeetTheBallAndPlaysOnToTheStanceWithTheAnimatorStopped) {
  Animator& animator = AddSwinger();
  const Vec3 grounded = SweetSpot();
  const std::pair<const char*, Vec3> shots[] = {
      {"Drives", {0.3f, 0.3f, 0.4f}}, {"Pulls", {0, 1.3f, 0.4f}}, {"Cuts", {0.9f, 0.9f, -0.2f}}};
  for (const auto& [shot, ball] : shots) {
    SCOPED_TRACE(shot);
    animator.Fire(shot);
    RunFrames(20);
    // Contact is announced 20 frames in, and the bat must be at the ball one frame later, wherever
    // the ball is.
    Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT,
            Corvane::BallContactPayload{1, kForward, ball}.ToMap());
    RunFrames();
    EXPECT_LT(glm::distance(SweetSpot(), ball), 0.1f);
    EXPECT_LT(GripSlip(), 0.03f);

    // The speed is not set back, so the second and third shots are played with the animator
    // stopped from their start.
    animator.speed = 0;
    animator.Fire("UpperIdle");
    RunSeconds(2.2f);
    EXPECT_LT(glm::distance(SweetSpot(), grounded), 0.2f);
  }
}

TEST_F(StrikerTest, HeWalksWithOneFootPlantedAndEndsInHisStance) {
  Animator& animator = AddSwinger();
  const auto feet = [this] { return std::array{On("LeftFoot"), On("RightFoot")}; };
  const auto stance = feet();
  for (int frame = 0; frame < 34; ++frame) {
    const auto before = feet();
    // He moves 0.025 a frame, 0.85 over the 34 frames. At least one foot must stay within 0.005 of
    // its last place, so it has to step back under him as he goes.
    mark->SetPosition(mark->Position() + Vec3(0.015f, 0, 0.02f));
    RunFrames();
    EXPECT_LT(std::min(glm::distance(feet()[0], before[0]), glm::distance(feet()[1], before[1])),
              0.005f)
        << frame;
  }
  animator.speed = 0;
  RunSeconds(0.6f);
  for (const int foot : {0, 1}) {
    EXPECT_LT(glm::distance(feet()[foot] - mark->Position(), stance[foot]), 0.02f);
  }
}

}  // namespace
