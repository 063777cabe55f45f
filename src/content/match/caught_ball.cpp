/*
 * A component watches whether the caught ball is shown: while it is hidden, the place of an active
 * ball in play is recorded, and once it is shown, its model is blended from there to the hand.
 */
#include "content/match/caught_ball.h"

#include <array>

#include "content/ground/props.h"
#include "engine/time/game_time.h"

namespace content {

using namespace engine;

namespace {

constexpr float kGatherSeconds = 0.1f;

class Gathering final : public Component {
 public:
  std::array<Ref<SceneObject>, 2> ballsInPlay;
  Ref<SceneObject> caught;
  /// A child of `caught`.
  Ref<SceneObject> model;

 private:
  void OnAfterFrame() override {
    if (!caught->IsShown()) {
      progress_ = 0;
      for (const Ref<SceneObject>& ball : ballsInPlay) {
        // With both balls active the later entry, the hit ball, wins; with neither, the last place
        // is kept.
        if (ball->IsActive()) lastSeen_ = ball->Position();
      }
    } else if (progress_ < 1) {
      progress_ = Clamp01(progress_ + kFrameSeconds / kGatherSeconds);
      // Aims at where `caught` is in this frame, so a hand that moves is still met when progress
      // reaches 1.
      model->SetPosition(Lerp(lastSeen_, caught->Position(), progress_));
    }
  }

  Vec3 lastSeen_;
  float progress_ = 0;
};

}  // namespace

SceneObject& AddCaughtBall(SceneObject& parent, SceneObject& bowledBall, SceneObject& hitBall) {
  SceneObject& caught = parent.AddChild("Ball3Dummy");
  auto& gathering = parent.AddChild("Gathering").Add<Gathering>();
  gathering.ballsInPlay = {bowledBall, hitBall};
  gathering.caught = caught;
  gathering.model = AddBallModel(caught);
  return caught;
}

}  // namespace content
