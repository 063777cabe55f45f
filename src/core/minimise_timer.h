#pragma once

#include "engine/device/calendar.h"
#include "engine/scene/component.h"

namespace Corvane::P2 {

/// Publishes GAME_MINIMISED when the application is paused, and GAME_MAXIMISED, with the seconds of
/// all pauses so far, when it has the focus again. A change of focus alone publishes nothing.
class MinimiseTimer final : public engine::Component {
 public:
  static inline engine::Ref<MinimiseTimer> instance;

 private:
  void OnCreate() override { instance = this; }
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void GoToMinimize();
  void GoToMaximize();

  engine::LocalTime lastMinimize;
  double minimizedSeconds = 0;
  bool isPaused = false;
};

}  // namespace Corvane::P2
