/*
 * Drives an object's scale or turn, by tween for PopIn and Pulse and frame by frame for Spin.
 */
#include "screens/flourishes.h"

#include <cmath>

#include "engine/time/game_time.h"
#include "engine/tween/tweens.h"

namespace Corvane {

using namespace engine;

void PopIn::OnEnable() {
  Object().SetLocalScale(Vec3{startScale});
  tween_ = TweenScale(Object(), Vec3{1}, seconds).WithEase(Ease::OutBack);
}

void Pulse::OnCreate() {
  TweenScale(Object(), Vec3{peakScale}, seconds)
      .WithEase(Ease::InOutSine)
      .WithLoops(Tween::kEndless, Tween::Loop::Yoyo);
}

void Spin::OnFrame() {
  constexpr float kDegreesPerSecond = 18;
  // fmod keeps the angle below 360 however long it runs: a step of 0.3 from 359.9 gives 0.2.
  degrees_ = std::fmod(degrees_ + kDegreesPerSecond * kFrameSeconds, 360.0f);
  Object().SetLocalEuler({0, 0, -degrees_});
}

}  // namespace Corvane
