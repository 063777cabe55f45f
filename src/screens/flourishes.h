#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Small movements that keep the interface alive. Each owns its object's scale or turn.
namespace Corvane {

/// Springs to full size each time its object appears.
class PopIn final : public engine::Component {
 public:
  float startScale = 0.86f;
  float seconds = 0.25f;

 private:
  void OnEnable() override;
  void OnDisable() override { tween_.Kill(); }

  engine::Tween tween_;
};

/// Swells and settles without end, to draw the eye.
class Pulse final : public engine::Component {
 public:
  float peakScale = 1.07f;
  /// From rest to the peak.
  float seconds = 0.7f;

 private:
  void OnCreate() override;
};

/// Turns slowly clockwise.
class Spin final : public engine::Component {
  void OnFrame() override;

  float degrees_ = 0;
};

}  // namespace Corvane
