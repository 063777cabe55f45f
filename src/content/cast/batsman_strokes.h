#pragma once

#include "content/cast/batsman_pose.h"
#include "content/motion/pose_sequence.h"

namespace content::batsman {

/// One shot, from the stance and back to it, shaped so that the sweet spot meets a given ball.
class Stroke {
 public:
  enum class Kind {
    Drive,  ///< A stride down the pitch and a straight bat.
    Pull,   ///< A level bat swung across the body, to the leg side.
    Cut,    ///< Back and across, with a level bat at arm's length on the off side.
  };

  // The moments of every stroke, in seconds.
  static constexpr float kBackLift = 0.72f;
  static constexpr float kDownswing = 0.90f;
  static constexpr float kContact = 0.99f;
  static constexpr float kExtension = 1.07f;
  static constexpr float kFinish = 1.30f;
  static constexpr float kRelax = 1.95f;
  static constexpr float kLength = 3;

  /// `ball` is where it is met, in the frame of the batsman's mark.
  Stroke(Kind kind, engine::Vec3 ball);

  BattingPose At(float seconds) const;

 private:
  PoseSequence keys_;
};

}  // namespace content::batsman
